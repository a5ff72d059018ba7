#include "scene/EarnProxy.h"

#include <string>

#include "core/base/ObjectPool.h"
#include "core/tool/ToolMgr.h"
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
  go->SetWorldPosition(position);
  engine::Sequence seq = tw.NewSequence().Append(tw.MoveAxis(go, engine::Axis::Y, position.y + END_HEIGH, MOVE_TIME));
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
