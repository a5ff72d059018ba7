#include "scene/EarnProxy.h"

#include <algorithm>
#include <string>

#include "core/base/ObjectPool.h"
#include "core/tool/ToolMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

namespace lapyard {

void EarnProxy::Awake() { txtEarn_ = gameObject().GetComponentInChildren<engine::TextMesh>(true); }

void EarnProxy::SetData(double num, const glm::vec3& position) {
  if (!txtEarn_) txtEarn_ = gameObject().GetComponentInChildren<engine::TextMesh>(true);
  if (txtEarn_) {
    txtEarn_->SetColour(glm::vec4(1.0f));
    // The same amount again keeps its text (and its mesh) and only restarts the rise.
    if (num != lastNum_) {
      std::string text = ToolMgr::ACNum(num, false, 3);
      text.insert(text.begin(), '+');
      txtEarn_->SetText(text);
      lastNum_ = num;
    }
  }
  gameObject().SetWorldPosition(position);
  start_ = position;
  elapsed_ = 0.0f;
  moving_ = true;
}

void EarnProxy::OnDisable() { moving_ = false; }

void EarnProxy::Update() {
  if (!moving_) return;
  elapsed_ += engine::Time().deltaTime;
  const float t = std::min(elapsed_ / MOVE_TIME, 1.0f);
  gameObject().SetWorldPosition(start_ + glm::vec3(0.0f, END_HEIGH * engine::EaseValue(engine::Ease::OutQuad, t), 0.0f));
  if (txtEarn_) {
    glm::vec4 c = txtEarn_->colour();
    c.a = elapsed_ <= FADE_DELAY ? 1.0f : std::max(0.0f, 1.0f - (elapsed_ - FADE_DELAY) / (MOVE_TIME - FADE_DELAY));
    txtEarn_->SetColour(c);
  }
  if (elapsed_ >= MOVE_TIME) {
    moving_ = false;
    ObjectPool::Instance().Recycle(&gameObject());
  }
}

EarnProxy* EarnProxy::Show(double num) { return Show(num, SpawnPos); }

EarnProxy* EarnProxy::Show(double num, const glm::vec3& position) {
  engine::GameObject* o = ObjectPool::Instance().Get("Env", "txtEarn", false);
  if (!o) return nullptr;  // the pool said why
  EarnProxy* proxy = o->GetOrAddComponent<EarnProxy>();
  proxy->SetData(num, position);
  return proxy;
}

void EarnProxy::Register() {
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json&) {
    return static_cast<engine::Component*>(go.AddComponent<EarnProxy>());
  });
}

}  // namespace lapyard
