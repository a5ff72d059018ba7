/*
 * Creates the clickable gold once, advances it each frame and passes station gold clicks on to it.
 */
#include "scene/SceneViews.h"

#include "core/bus/Send.h"
#include "engine/base/FrameTime.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

void SceneViews::Init() {
  // A repeated Init keeps the existing object and renews the subscription.
  if (!itemView_) {
    engine::GameObject* item = engine::GameObject::Create("SceneItemView");
    itemView_ = item->Ref();
    clickGold_ = std::make_unique<ClickGold>(BuildClickGoldObject(item));
  }
  InitMsg();
}

void SceneViews::InitMsg() { Send::RegisterMsg<&SceneViews::OnClickStationGold>(SendType::ClickStationGold, this); }

void SceneViews::ClearMsg() { Send::UnregisterMsg<&SceneViews::OnClickStationGold>(SendType::ClickStationGold, this); }

void SceneViews::Update() {
  // Before Init there is no gold yet, so the frame passes without effect.
  if (clickGold_) clickGold_->OnUpdate(engine::Time().deltaTime);
}

void SceneViews::OnClickStationGold(const MsgArgs&) {
  if (clickGold_) clickGold_->Click();
}

}  // namespace lapyard
