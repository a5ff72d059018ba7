/*
 * Keeps the order button in step with the order manager's state. Refresh maps the state to one of
 * three child groups, or to no button, and messages about the order, a finished task or the world
 * run it again. Time and task-count messages take a shorter path that rewrites just the controls
 * concerned. The button's interactable flag doubles as the mark that it has slid into place, and
 * both ShowOrder and HideOrder decide by it. Init has to run before OnOpen, as it finds the
 * controls and sets the hidden starting state.
 */
#include "ui/OrderProxy.h"

#include <cmath>
#include <string>

#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "economy/WorldMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace lapyard {
namespace {

// A missing object gives an empty ref, which ShowGroup skips.
engine::ObjectRef RefAt(engine::GameObject& root, std::string_view path) {
  engine::GameObject* o = root.Find(path);
  return o ? o->Ref() : engine::ObjectRef();
}

void SetText(engine::Label* label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

void OrderProxy::Init() {
  engine::GameObject& root = gameObject();
  CheckNeeds("Win_MainWindow/Root/TopPanel/Order", root, kNeeds);
  btnOrder = root.GetComponent<engine::Button>();
  rt = engine::RectTransform::Of(root);
  txtTime = root.FindComponent<engine::Label>("orderBG/txtTime");
  txtCount = root.FindComponent<engine::Label>("orderBG/txtProgress");
  imgFill = root.FindComponent<engine::UiImage>("orderBG/imgFill");
  imgWorld = root.FindComponent<engine::UiImage>("orderBG/icon/imgWorld");
  txtReward = root.FindComponent<engine::Label>("getReward/txtDes");
  txtAddTime = root.FindComponent<engine::Label>("addTime/txtDes");
  doingGO = RefAt(root, "orderBG");
  doneGO = RefAt(root, "getReward");
  outTimeGO = RefAt(root, "addTime");
  // Position, interactable flag and active state together form the hidden state that ShowOrder
  // expects and HideOrder restores.
  if (rt) rt->SetAnchoredY(HIDE_POS);
  if (btnOrder) btnOrder->SetInteractable(false);
  root.SetActive(false);
  // The time text's first change allocates nothing later in play.
  if (txtTime) txtTime->Lines();
}

// Texts and state are brought up to date first, since messages sent while the button was
// disconnected did not reach it.
void OrderProxy::OnOpen() {
  OnLangChange({});
  Refresh();
  Connect(true);
}

void OrderProxy::OnClose() { Connect(false); }

void OrderProxy::OnDestroy() {
  Connect(false);
  // The slide's completion callback captures this object, so the tween must not outlive it.
  moveTW.Kill();
}

void OrderProxy::Connect(bool on) {
  // Makes repeated calls harmless: OnDestroy after OnClose removes nothing twice, and a second
  // OnOpen adds no second set of handlers.
  if (on == connected_) return;
  connected_ = on;
  if (on) {
    if (btnOrder) btnOrder->onClick.Add<&OrderProxy::OnBtnOrder>(this);
    Send::RegisterMsg<&OrderProxy::OnRefreshOrder>(SendType::RefreshOrder, this);
    Send::RegisterMsg<&OrderProxy::OnRefreshOrder>(SendType::OrderTaskDone, this);
    // The task shown is the one of the world on screen.
    Send::RegisterMsg<&OrderProxy::OnRefreshOrder>(SendType::WorldChange, this);
    Send::RegisterMsg<&OrderProxy::OnOrderTimeChange>(SendType::OrderTimeChange, this);
    Send::RegisterMsg<&OrderProxy::OnOrderTaskCountChange>(SendType::OrderTaskCountChange, this);
    Send::RegisterMsg<&OrderProxy::OnLangChange>(SendType::LangChange, this);
    return;
  }
  if (btnOrder) btnOrder->onClick.Remove<&OrderProxy::OnBtnOrder>(this);
  Send::UnregisterMsg<&OrderProxy::OnRefreshOrder>(SendType::RefreshOrder, this);
  Send::UnregisterMsg<&OrderProxy::OnRefreshOrder>(SendType::OrderTaskDone, this);
  Send::UnregisterMsg<&OrderProxy::OnRefreshOrder>(SendType::WorldChange, this);
  Send::UnregisterMsg<&OrderProxy::OnOrderTimeChange>(SendType::OrderTimeChange, this);
  Send::UnregisterMsg<&OrderProxy::OnOrderTaskCountChange>(SendType::OrderTaskCountChange, this);
  Send::UnregisterMsg<&OrderProxy::OnLangChange>(SendType::LangChange, this);
}

void OrderProxy::Refresh() {
  switch (OrderMgr::Instance().State()) {
    case OrderState::None:
      HideOrder();
      break;
    case OrderState::Doing:
      ShowOrder();
      // Only this group has figures to fill in; the texts of the other two come from OnLangChange.
      ShowGroup(doingGO);
      SetData();
      break;
    case OrderState::Done:
      ShowOrder();
      ShowGroup(doneGO);
      break;
    case OrderState::OutTime:
      ShowOrder();
      ShowGroup(outTimeGO);
      break;
  }
}

// Groups are compared by address, so the argument has to be one of the three members. A copy of a
// ref would match none and hide them all.
void OrderProxy::ShowGroup(const engine::ObjectRef& group) {
  for (const engine::ObjectRef* g : {&doingGO, &doneGO, &outTimeGO}) {
    if (engine::GameObject* o = g->get()) o->SetActive(g == &group);
  }
}

void OrderProxy::ShowOrder() {
  // Does nothing when the button is in place or still sliding, so repeated refreshes don't restart
  // the slide.
  if (!btnOrder || btnOrder->interactable() || moveTW.IsActive()) return;
  gameObject().SetActive(true);
  if (!rt) return;
  moveTW.Kill();
  rt->SetAnchoredY(HIDE_POS);
  // Moves the button from 800 to 658.5, a distance of 141.5, in 0.35 seconds. Taps are accepted
  // only after that.
  moveTW = engine::Tweens::Main()
               .To([r = rt] { return r->anchoredPosition().y; }, [r = rt](float y) { r->SetAnchoredY(y); }, SHOW_POS,
                   MOVE_TIME)
               .LinkTo(&gameObject())
               .OnComplete([this] {
                 // This has to come before the HideOrder below, which takes its early exit while
                 // the button is not interactable.
                 if (btnOrder) btnOrder->SetInteractable(true);
                 // An order collected or cancelled while the button slid in leaves nothing
                 // for it to show.
                 if (OrderMgr::Instance().State() == OrderState::None) HideOrder();
               });
}

void OrderProxy::HideOrder() {
  // A hide while the button slides in waits for its end (see ShowOrder).
  if (!btnOrder || !btnOrder->interactable()) {
    // Neither in place nor sliding means the button is already away, and switching it off again
    // changes nothing.
    if (!moveTW.IsActive()) gameObject().SetActive(false);
    return;
  }
  moveTW.Kill();
  btnOrder->SetInteractable(false);
  if (rt) rt->SetAnchoredY(HIDE_POS);
  gameObject().SetActive(false);
}

void OrderProxy::SetData() {
  OrderMgr& orders = OrderMgr::Instance();
  const OrderTaskInfo* task = orders.CurOrderInfo().GetTipTaskInfo(WorldMgr::Instance().WorldID());
  if (!task) {
    HideOrder();
    return;
  }
  ShowTask(*task);
  // The flag follows the task that was found, not the world asked for, so it always matches the
  // progress shown.
  if (imgWorld) imgWorld->SetSprite("UI", WorldMgr::Instance().GetIconName(task->WorldID()));
  // ShowTime never computes -1, so the time text is certain to be rewritten even if the seconds
  // are the same as before.
  shownSeconds_ = -1;
  ShowTime(orders.OrderTime());
}

// One progress value drives both controls: 0.5 gives the text \"50%\" and a half-filled bar.
void OrderProxy::ShowTask(const OrderTaskInfo& task) {
  const float p = task.GetProgress();
  NumberBuffer buf;
  std::string text(FormatFixed(buf, static_cast<double>(p) * 100.0, 0));
  text += '%';
  SetText(txtCount, text);
  if (imgFill) imgFill->SetFillAmount(p);
}

void OrderProxy::ShowTime(float seconds) {
  // Rounds up, so 59.2 and 59.9 both count as 60 and the second call leaves the text alone. Zero
  // and negative times count as 0.
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(std::ceil(seconds)) : 0;
  if (whole == shownSeconds_) return;
  shownSeconds_ = whole;
  SetText(txtTime, ToolMgr::Format3LengthTime(seconds));
}

void OrderProxy::OnBtnOrder() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  Send::SendMsg(SendType::BtnOrderClick);
}

void OrderProxy::OnRefreshOrder(const MsgArgs&) { Refresh(); }

void OrderProxy::OnOrderTimeChange(const MsgArgs& args) { ShowTime(args.Float(0)); }

// A count change touches the text and bar but not the flag or the time, so it needs no full
// Refresh.
void OrderProxy::OnOrderTaskCountChange(const MsgArgs& args) {
  const OrderTaskInfo* task = args.Ptr<OrderTaskInfo>(0);
  // The task of another world than the one shown keeps the shown one.
  if (!task || task->WorldID() != WorldMgr::Instance().WorldID()) return;
  ShowTask(*task);
}

void OrderProxy::OnLangChange(const MsgArgs&) {
  SetText(txtReward, RefLanguage::GetValue("Collect"));
  SetText(txtAddTime, RefLanguage::GetValue("Add time"));
}

}  // namespace lapyard
