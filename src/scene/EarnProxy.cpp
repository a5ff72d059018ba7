#include "scene/EarnProxy.h"

#include <cmath>
#include <string>

#include "core/base/ObjectPool.h"
#include "core/tool/ToolMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

namespace lapyard {

void EarnProxy::Awake() { txtEarn_ = gameObject().GetComponentInChildren<engine::TextMesh>(true); }

void EarnProxy::SetData(double num, const glm::vec3& position) {
  engine::GameObject* go = &gameObject();
  engine::Tweens& tw = engine::Tweens::Main();
  // A text handed out again before its sequence ended starts over.
  tw.KillTarget(go);
  if (!txtEarn_) txtEarn_ = go->GetComponentInChildren<engine::TextMesh>(true);
  // The height of a capital letter, in world units, at the text's distance from the camera.
  float letter = txtEarn_ ? txtEarn_->characterSize() : 1.0f;
  glm::vec3 start = position;
  glm::vec3 across(1.0f, 0.0f, 0.0f);
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const glm::vec3 eye = camera->gameObject().WorldPosition();
    const float distance = glm::length(position - eye);
    const float tall = 2.0f * distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    if (std::isfinite(tall) && tall > 0.0f && txtEarn_ && txtEarn_->characterSize() > 0.0f) {
      letter = kScreenShare * tall;
      go->SetLocalScale(glm::vec3(letter / txtEarn_->characterSize()));
    }
    // The picture's right, as the text reads it.
    across = camera->gameObject().WorldRotation() * glm::vec3(-1.0f, 0.0f, 0.0f);
  }
  // Free again once the last text of the lane has risen a line and a half clear of it.
  const float freeAfter = MOVE_TIME * 1.5f * letter / END_HEIGH;
  // A text handed out again gives up its own lane first: it is no longer there.
  if (lane_ >= 0 && laneTime_[lane_] == laneStamp_) laneTime_[lane_] = -1e9;
  const double now = engine::Time().time;
  const int lane = PickLane(now, freeAfter);
  lane_ = lane;
  laneStamp_ = now;
  start += across * (kLanes[lane].x * letter) + glm::vec3(0.0f, kLanes[lane].y * letter, 0.0f);
  go->SetWorldPosition(start);
  engine::Sequence seq = tw.NewSequence().Append(tw.MoveAxis(go, engine::Axis::Y, start.y + END_HEIGH, MOVE_TIME));
  if (engine::TextMesh* text = txtEarn_) {
    text->SetColour(ToolMgr::HexToColor("FFFFFF"));
    // The same amount again keeps its text (and its mesh) and only restarts the rise.
    if (num != lastNum_) {
      std::string label = ToolMgr::ACNum(num, false, 3);
      label.insert(label.begin(), '+');
      text->SetText(label);
      lastNum_ = num;
    }
    seq.Insert(FADE_DELAY, tw.Fade([text] { return text->colour(); }, [text](const glm::vec4& c) { text->SetColour(c); },
                                   0.0f, FADE_TIME)
                               .SetTarget(go)
                               .LinkTo(go));
  }
  seq.SetTarget(go).LinkTo(go).OnComplete([go] { ObjectPool::Instance().Recycle(go); });
}

int EarnProxy::PickLane(double now, float freeAfter) {
  int lane = 0;
  for (int i = 0; i < kLaneCount; ++i) {
    if (now - laneTime_[i] >= freeAfter) {
      lane = i;
      break;
    }
    // With every lane taken, the one whose text has risen furthest.
    if (laneTime_[i] < laneTime_[lane]) lane = i;
  }
  laneTime_[lane] = now;
  return lane;
}

void EarnProxy::ResetLanes() {
  for (double& t : laneTime_) t = -1e9;
}

EarnProxy* EarnProxy::Show(double num) { return Show(num, SpawnPos); }

EarnProxy* EarnProxy::Show(double num, const glm::vec3& position) {
  engine::GameObject* o = ObjectPool::Instance().Get("Env", "txtEarn", false);
  if (!o) return nullptr;  // the pool said why
  // A reused object keeps its component, so one is added only when it has none.
  EarnProxy* proxy = o->GetOrAddComponent<EarnProxy>();
  proxy->SetData(num, position);
  return proxy;
}

void EarnProxy::Register() {
  ResetLanes();
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json&) {
    return static_cast<engine::Component*>(go.AddComponent<EarnProxy>());
  });
}

}  // namespace lapyard
