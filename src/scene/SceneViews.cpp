/*
 * Owns the station's sign object and its money bag, and routes game messages to them. Init builds
 * both once, registers the handlers and then refreshes the sign, so it is right before the first
 * message arrives. After that each message refreshes as little as it needs: one counter, or the
 * whole sign for gold and world changes. Update advances the bag, and a station tap reaches it
 * through Click. The sign's component is looked up on every use, so handlers do nothing when it is
 * absent.
 */
#include "scene/SceneViews.h"

#include "core/base/ObjectPool.h"
#include "core/bus/Send.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "scene/RefitViews.h"
#include "scene/SceneItemView.h"
#include "station/CarInfo.h"

namespace lapyard {

void SceneViews::Init() {
  // The objects are built only once: an Init that follows Clear finds them in place and just
  // registers and refreshes again.
  if (!itemView_) {
    // The component type has to be registered before the pool is asked for the object, as its
    // template names the type.
    SceneItemView::Register();
    engine::GameObject* item = ObjectPool::Instance().Get("Env", "SceneItemView", nullptr, false);
    // Without its template the money bag still has a place to stand.
    if (!item) item = engine::GameObject::Create("SceneItemView");
    itemView_ = item->Ref();
    if (SceneItemView* view = item->GetComponent<SceneItemView>()) view->Init();
    clickGold_ = std::make_unique<ClickGold>(BuildClickGoldObject(item));
    // The balloon is asked for through a function when the bag needs it, so it need not exist yet
    // and may change later.
    clickGold_->SetBalloonSource([] { return RefitViews::Instance().GetBallonTrans(); });
  }
  InitMsg();
  if (SceneItemView* view = sceneItemView()) view->Refresh();
}

SceneItemView* SceneViews::sceneItemView() const {
  engine::GameObject* item = itemView_.get();
  // Null has two causes, no object yet or an object without the component; callers treat both
  // alike.
  return item ? item->GetComponent<SceneItemView>() : nullptr;
}

void SceneViews::InitMsg() {
  Send::RegisterMsg<&SceneViews::OnClickStationGold>(SendType::ClickStationGold, this);
  Send::RegisterMsg<&SceneViews::OnGoldChange>(SendType::GoldChange, this);
  Send::RegisterMsg<&SceneViews::OnClearCarInfo>(SendType::ClearCarInfo, this);
  Send::RegisterMsg<&SceneViews::OnWorldChange>(SendType::WorldChange, this);
  // Two messages share OnCarCount, and two more share OnHumanCount. Each pairing is its own
  // registration, so ClearMsg has to undo all of them separately.
  Send::RegisterMsg<&SceneViews::OnCarCount>(SendType::BottomDataChange, this);
  Send::RegisterMsg<&SceneViews::OnCarCount>(SendType::CurrentCarInfoChange, this);
  Send::RegisterMsg<&SceneViews::OnHumanCount>(SendType::WaitingInfoChange, this);
  Send::RegisterMsg<&SceneViews::OnHumanCount>(SendType::CurrentHumanInfoChange, this);
  if (SceneItemView* view = sceneItemView()) view->InitMsg();
}

void SceneViews::ClearMsg() {
  Send::UnregisterMsg<&SceneViews::OnClickStationGold>(SendType::ClickStationGold, this);
  Send::UnregisterMsg<&SceneViews::OnGoldChange>(SendType::GoldChange, this);
  Send::UnregisterMsg<&SceneViews::OnClearCarInfo>(SendType::ClearCarInfo, this);
  Send::UnregisterMsg<&SceneViews::OnWorldChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&SceneViews::OnCarCount>(SendType::BottomDataChange, this);
  Send::UnregisterMsg<&SceneViews::OnCarCount>(SendType::CurrentCarInfoChange, this);
  Send::UnregisterMsg<&SceneViews::OnHumanCount>(SendType::WaitingInfoChange, this);
  Send::UnregisterMsg<&SceneViews::OnHumanCount>(SendType::CurrentHumanInfoChange, this);
  // The sign holds its own registrations, which are dropped together with these; InitMsg above
  // restores both sets.
  if (SceneItemView* view = sceneItemView()) view->ClearMsg();
}

void SceneViews::Update() {
  if (clickGold_) clickGold_->OnUpdate(engine::Time().deltaTime);
}

void SceneViews::OnClickStationGold(const MsgArgs&) {
  if (clickGold_) clickGold_->Click();
}

void SceneViews::OnGoldChange(const MsgArgs&) {
  // Refreshes the tip along with the counters, unlike the count handlers below, which touch a
  // single text.
  if (SceneItemView* view = sceneItemView()) view->Refresh();
}

void SceneViews::OnClearCarInfo(const MsgArgs& args) {
  const CarInfo* car = args.Ptr<const CarInfo>(0);
  // The sign counts the current world's cars: one cleared in world 1 while world 0 is shown leaves
  // it alone.
  if (!car || car->WorldID() != WorldMgr::Instance().WorldID()) return;
  if (SceneItemView* view = sceneItemView()) view->RefreshCar();
}

void SceneViews::OnWorldChange(const MsgArgs&) {
  if (SceneItemView* view = sceneItemView()) view->Refresh();
}

void SceneViews::OnCarCount(const MsgArgs&) {
  if (SceneItemView* view = sceneItemView()) view->RefreshCar();
}

void SceneViews::OnHumanCount(const MsgArgs&) {
  if (SceneItemView* view = sceneItemView()) view->RefreshHuman();
}

}  // namespace lapyard
