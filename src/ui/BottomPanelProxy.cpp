/*
 * Runs the bottom panel: the statistic buttons, side buttons that slide in as tutorial steps are
 * reached, two countdown tips, and the marks and hands that draw attention. OnOpen rebuilds the
 * state from the managers and connects the handlers; messages then change it piece by piece until
 * OnClose. RefreshBtn puts buttons in place without motion, while HandleTeach slides in those
 * whose step is being taught now. Each sliding element has one tween, and Slide kills the old one
 * before it starts another.
 */
#include "ui/BottomPanelProxy.h"

#include "services/VexaAdManager.h"

#include <cmath>
#include <string>

#include "boosters/OrderMgr.h"
#include "boosters/SaboteurMgr.h"
#include "boosters/SuperManagerMgr.h"
#include "boosters/UltraMgr.h"
#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "economy/BottomDataInfo.h"
#include "economy/BottomDataMgr.h"
#include "economy/RefitMgr.h"
#include "economy/TeachInfo.h"
#include "economy/TeachMgr.h"
#include "economy/WaitingMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "ui/BaseWindow.h"
#include "ui/TemplateChild.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

// What the features still to come would answer, in the one place their own work replaces:
// whether an order waits and whether the permanent remove-ads is owned (which retires its
// button). A tutorial step that comes before its feature stays untaught and slides its
// button in on the first open once the feature exists.
struct LaterFeatures {
  static bool RoadDamaged() { return SaboteurMgr::Instance().IsDestory(); }
  static bool RepairTipDue() { return SaboteurMgr::Instance().IsTipRepair(); }
  // A mode the tuning switched off shows no tip, whatever time it keeps.
  static float SuperManagerSeconds() {
    const SuperManagerMgr& m = SuperManagerMgr::Instance();
    return m.IsActiveSuperMgr() ? m.SuperMgrTime() : 0.0f;
  }
  static float UltraSeconds() {
    const UltraMgr& m = UltraMgr::Instance();
    return m.IsActiveUltra() ? m.UltraTime() : 0.0f;
  }
  // With orders fixed at true, OrderShown depends on the tuning's order_enable alone.
  static bool OrdersExist() { return true; }
  static bool ShopExists() { return true; }
  static bool NewOrder() { return OrderMgr::Instance().IsNewOrder(); }
  static bool RemoveAdsBought() { return VexaAdManager::Instance().IsRemoveADPlus(); }
};

// The order must match infos in RefreshList, which gives copy i the name at index i.
constexpr std::array<std::string_view, BottomDataMgr::BOTTOM_DATA_COUNT> kItemNames = {"btnSpeed", "btnPrice",
                                                                                       "btnCar"};

void PlayClick() { SettingsMgr::Instance().PlaySound(SoundType::Click, false); }

// An empty reference or one whose object is gone is skipped, so results of RefAt can be passed
// without a check.
void SetShownIfChanged(const engine::ObjectRef& ref, bool on) {
  // An object set to the state it is in stays as it is.
  if (engine::GameObject* o = ref.get()) o->SetActive(on);
}

// A missing child is logged once here and becomes an empty reference, which the rest of the panel
// tolerates.
engine::ObjectRef RefAt(engine::GameObject& root, std::string_view path) {
  engine::GameObject* o = root.Find(path);
  if (!o) engine::Log::Error("BottomPanelProxy: no " + std::string(path));
  return o ? o->Ref() : engine::ObjectRef();
}

// Unlike RefAt, a miss is silent and gives null, so the pointer must be tested before use.
template <class T>
T* At(engine::GameObject& root, std::string_view path) {
  return root.FindComponent<T>(path);
}

// Steps are compared by index, not by address, and a null on either side never matches, not even
// another null.
bool Same(const TeachInfo* a, const TeachInfo* b) { return a && b && a->Teach_Index() == b->Teach_Index(); }

}  // namespace

bool BottomPanelProxy::Slider::shown() const {
  const engine::GameObject* o = go.get();
  return o && o->activeSelf();
}

void BottomPanelProxy::Slider::SetShown(bool on) { SetShownIfChanged(go, on); }

BottomPanelProxy::BottomPanelProxy() = default;
// Destroying itemViewList_ runs each view's destructor, which takes its click handler off the
// button if the item still exists.
BottomPanelProxy::~BottomPanelProxy() = default;

void BottomPanelProxy::OnDestroy() { Send::UnregisterReceiver(this); }

void BottomPanelProxy::FindControls() {
  engine::GameObject& root = gameObject();
  itemTemplate_ = RefAt(root, kItemTemplate);
  transListParent_ = RefAt(root, "content");
  flyBonus_ = RefAt(root, "btnFlyBonus");
  flyBonusProxy_ = At<FlyBonusProxy>(root, "btnFlyBonus");
  // Object and transform of a sliding element come from the same path, so a new one needs just an
  // entry in this table.
  const std::pair<Slider*, std::string_view> sliders[] = {{&world_, "btnWorld"}, {&wait_, "btnWait"},
                                                          {&repair_, "btnRepair"}, {&order_, "btnOrder"},
                                                          {&purch_, "btnPurch"}, {&noAds_, "NoAds"},
                                                          {&managerTip_.slide, "managerTip"},
                                                          {&ultraTip_.slide, "ultraTip"}};
  for (const auto& [slider, path] : sliders) {
    slider->go = RefAt(root, path);
    slider->rt = At<engine::RectTransform>(root, path);
  }
  btnWorld_ = At<engine::Button>(root, "btnWorld");
  btnWait_ = At<engine::Button>(root, "btnWait");
  btnRepair_ = At<engine::Button>(root, "btnRepair");
  btnOrder_ = At<engine::Button>(root, "btnOrder");
  btnPurch_ = At<engine::Button>(root, "btnPurch");
  btnNoAd_ = At<engine::Button>(root, "NoAds/btnNoAds");
  btnNoAdGo_ = RefAt(root, "NoAds/btnNoAds");
  fingerWorld_ = RefAt(root, "btnWorld/hand");
  handFacility_ = RefAt(root, "btnWait/hand");
  handRepair_ = RefAt(root, "btnRepair/hand");
  handOrder_ = RefAt(root, "btnOrder/hand");
  imgWaitNew_ = RefAt(root, "btnWait/imgNew");
  imgOrderNew_ = RefAt(root, "btnOrder/imgNew");
  imgStationNew_ = RefAt(root, "btnWorld/imgNew");
  managerTip_.txtTime = At<engine::Label>(root, "managerTip/txtTime");
  ultraTip_.txtTime = At<engine::Label>(root, "ultraTip/txtTime");
}

void BottomPanelProxy::Init() {
  FindControls();
  TeachMgr& teach = TeachMgr::Instance();
  // The panel keeps the addresses of TeachMgr's steps, and SetHasTeach writes through them, so the
  // taught flags live in the manager. Later methods use these pointers without a null test, which
  // is why Init must come before them.
  teachBottom_ = &teach.GetTeachInfo(TeachMgr::TEACH_BOTTOM);
  teachWait_ = &teach.GetTeachInfo(TeachMgr::TEACH_FABRIC);
  teachSkin_ = &teach.GetTeachInfo(TeachMgr::TEACH_SKIN);
  teachRefit_ = &teach.GetTeachInfo(TeachMgr::TEACH_REFIT);
  teachWorld_ = &teach.GetTeachInfo(TeachMgr::TEACH_WORLD);
  teachOrder_ = &teach.GetTeachInfo(TeachMgr::TEACH_ORDER);
  teachManager_ = &teach.GetTeachInfo(TeachMgr::TEACH_MANAGER);
  teachUltra_ = &teach.GetTeachInfo(TeachMgr::TEACH_ULTRA);
  // What appears only on some condition starts hidden. The wait, world, shop and no-ads sliders
  // are left out because RefreshBtn decides them on each open.
  for (const engine::ObjectRef* r : {&fingerWorld_, &handFacility_, &handRepair_, &handOrder_, &imgWaitNew_,
                                     &imgOrderNew_, &imgStationNew_, &itemTemplate_, &flyBonus_}) {
    SetShownIfChanged(*r, false);
  }
  repair_.SetShown(false);
  order_.SetShown(false);
  managerTip_.slide.SetShown(false);
  ultraTip_.slide.SetShown(false);
  if (flyBonusProxy_) flyBonusProxy_->Init();
  inited_ = true;
}

void BottomPanelProxy::OnOpen() {
  if (!inited_) Init();
  // State is read before the handlers are attached, since changes made while the panel was closed
  // sent it no message. ShowPendingTeach comes after RefreshList and RegisterMsgs: ShowBottom
  // needs the views to exist, and messages sent in answer to NexTeach should reach this panel.
  RefreshTip();
  RefreshBtn();
  RefreshList();
  RefreshReadPoint();
  ConnectButtons(true);
  RegisterMsgs(true);
  ShowPendingTeach();
  if (flyBonusProxy_) flyBonusProxy_->OnOpen();
}

void BottomPanelProxy::OnClose() {
  ConnectButtons(false);
  RegisterMsgs(false);
  if (flyBonusProxy_) flyBonusProxy_->OnClose();
}

// The two lists must name the same handlers. One that is added but not removed would still be
// attached at the next open and could then run twice for one press.
void BottomPanelProxy::ConnectButtons(bool on) {
  if (on) {
    if (btnWait_) btnWait_->onClick.Add<&BottomPanelProxy::OnBtnWait>(this);
    if (btnWorld_) btnWorld_->onClick.Add<&BottomPanelProxy::OnBtnWorld>(this);
    if (btnOrder_) btnOrder_->onClick.Add<&BottomPanelProxy::OnBtnOrder>(this);
    if (btnPurch_) btnPurch_->onClick.Add<&BottomPanelProxy::OnBtnPurch>(this);
    if (btnRepair_) btnRepair_->onClick.Add<&BottomPanelProxy::OnBtnRepair>(this);
    if (btnNoAd_) btnNoAd_->onClick.Add<&BottomPanelProxy::OnBtnNoAd>(this);
  } else {
    if (btnWait_) btnWait_->onClick.Remove<&BottomPanelProxy::OnBtnWait>(this);
    if (btnWorld_) btnWorld_->onClick.Remove<&BottomPanelProxy::OnBtnWorld>(this);
    if (btnOrder_) btnOrder_->onClick.Remove<&BottomPanelProxy::OnBtnOrder>(this);
    if (btnPurch_) btnPurch_->onClick.Remove<&BottomPanelProxy::OnBtnPurch>(this);
    if (btnRepair_) btnRepair_->onClick.Remove<&BottomPanelProxy::OnBtnRepair>(this);
    if (btnNoAd_) btnNoAd_->onClick.Remove<&BottomPanelProxy::OnBtnNoAd>(this);
  }
}

// One list serves both directions, so a message added here is also dropped on close.
void BottomPanelProxy::RegisterMsgs(bool on) {
  using P = BottomPanelProxy;
  Hook<&P::OnGoldChange>(SendType::GoldChange, on);
  // These share a handler because RefreshReadPoint works out all the marks afresh, whatever the
  // cause.
  for (SendType t : {SendType::GradeChange, SendType::RefreshOrder, SendType::RefreshRedPoint,
                     SendType::WaitingInfoChange}) {
    Hook<&P::OnRedPointChange>(t, on);
  }
  Hook<&P::OnWorldChange>(SendType::WorldChange, on);
  Hook<&P::OnBottomDataChange>(SendType::BottomDataChange, on);
  Hook<&P::OnCanShowTeach>(SendType::CanShowTeach, on);
  Hook<&P::OnSetStationTip>(SendType::SetStationTip, on);
  Hook<&P::OnSaboteurDestroy>(SendType::SaboteurDestorySuccess, on);
  Hook<&P::OnClearSaboteur>(SendType::ClearSaboteur, on);
  Hook<&P::OnSuperMgrTimeChange>(SendType::SuperMgrTimeChange, on);
  Hook<&P::OnUltraTimeChange>(SendType::UltraTimeChange, on);
  Hook<&P::OnSuperMgrClickData>(SendType::SuperMgrClickData, on);
  Hook<&P::OnSuperMgrClickWait>(SendType::SuperMgrClickWait, on);
  Hook<&P::OnSuperMgrClickWait>(SendType::SuperMgrClickRefit, on);
  Hook<&P::OnSuperMgrClickOrder>(SendType::SuperMgrClickOrder, on);
  Hook<&P::OnLangChange>(SendType::LangChange, on);
  Hook<&P::OnRemoveAd>(SendType::RemoveAd, on);
}

// --- what the panel shows ---

bool BottomPanelProxy::OrderShown() const {
  return JsonMgr::Instance().CurJsonInfo().order_enable && LaterFeatures::OrdersExist();
}

void BottomPanelProxy::RefreshTip() {
  const std::pair<TimerTip*, float> tips[] = {{&managerTip_, LaterFeatures::SuperManagerSeconds()},
                                              {&ultraTip_, LaterFeatures::UltraSeconds()}};
  for (const auto& [tip, seconds] : tips) {
    // This only hides. A tip whose time ran out while the panel was closed would otherwise stay,
    // as the message that ends it was missed; a tip with time left is brought in by the next time
    // message through RefreshTipTime.
    if (!tip->slide.shown() || seconds > 0) continue;
    tip->slide.tween.Kill();
    tip->slide.SetShown(false);
    tip->wanted = false;
  }
}

void BottomPanelProxy::RefreshBtn() {
  // A button that comes back without its slide stands where it belongs.
  const auto place = [](Slider& s, bool on, float showX) {
    // An element already in the wanted state is left alone, even in the middle of a slide. When
    // hiding, its position does not matter, as ShowBtn and SlideRepairIn set the starting X
    // themselves.
    if (s.shown() == on) return;
    s.tween.Kill();
    if (on && s.rt) s.rt->SetAnchoredX(showX);
    s.SetShown(on);
  };
  // The flag is read again here because the messages that maintain it do not arrive while the
  // panel is closed.
  repairWanted_ = LaterFeatures::RoadDamaged();
  place(repair_, repairWanted_, showRightPos);
  // HasTeach is asked, not the level: a button whose step is reached but untaught stays hidden, so
  // that ShowPendingTeach can slide it in.
  place(wait_, teachWait_->HasTeach(), showRightPos);
  place(world_, teachWorld_->HasTeach(), showRightPos);
  // The shop and no-ads buttons go by level, so they may already stand in place when their step is
  // taught; ShowBtn then moves them back to the edge and slides them in.
  const bool skin = LaterFeatures::ShopExists() && teachSkin_->IsEnoguhLevel();
  place(purch_, skin, showLeftPos);
  place(noAds_, skin, showLeftPos);
  RefreshNoAds();
  place(order_, OrderShown() && teachOrder_->HasTeach(), showRightPos);
}

// This switches the button inside the NoAds slider, not the slider itself, so owning remove-ads
// and the slider's own visibility do not disturb each other.
void BottomPanelProxy::RefreshNoAds() { SetShownIfChanged(btnNoAdGo_, !LaterFeatures::RemoveAdsBought()); }

void BottomPanelProxy::RefreshList() {
  const BottomDatas d = BottomDataMgr::Instance().GetCurDatas();
  BottomDataInfo* const infos[] = {d.speedData, d.priceData, d.carData};
  engine::GameObject* parent = transListParent_.get();
  for (size_t i = 0; i < std::size(infos); ++i) {
    // Views are created on the first pass and kept; later calls, as on a world change, only bind
    // new records to them.
    if (i >= itemViewList_.size()) {
      if (!parent) break;
      engine::GameObject* item = nullptr;
      // The copy comes from the window's template, found above the panel.
      std::string path = std::string(kItemTemplate);
      engine::GameObject* at = &gameObject();
      // Climbs to the window and collects names on the way. For a panel "Bottom" under "Root", the
      // path becomes "Bottom/" and then "Root/Bottom/" before the template's own path; the
      // window's name is not included. Without a window above, at ends as null and no copy is
      // made.
      for (; at && !at->GetComponent<BaseWindow>(); at = at->parent()) path = at->name() + "/" + path;
      if (at) item = InstantiateTemplateChild("Win_" + std::string(at->GetComponent<BaseWindow>()->WindowName()),
                                              path, parent);
      // Stopping early leaves fewer views, which is fine elsewhere, as the other methods loop over
      // itemViewList_ and assume no fixed count.
      if (!item) break;
      item->SetName(std::string(kItemNames[i]));
      itemViewList_.push_back(std::make_unique<BottomDataItemView>(*item));
    }
    itemViewList_[i]->SetData(infos[i]);
  }
  for (size_t i = std::size(infos); i < itemViewList_.size(); ++i) itemViewList_[i]->ClearData();
  // Until the bottom step is taught, SetData has shown only the car's button; from then on all
  // bound buttons show.
  if (teachBottom_->HasTeach()) ShowBottom();
}

void BottomPanelProxy::RefreshView() {
  for (const auto& view : itemViewList_) view->Refresh();
}

void BottomPanelProxy::RefreshReadPoint() {
  const WorldId w = WorldMgr::Instance().WorldID();
  // One mark stands for two things in the current world: a refit that can be unlocked or a waiting
  // upgrade that can be made.
  SetShownIfChanged(imgWaitNew_, RefitMgr::Instance().IsCanUnlock(w) || WaitingMgr::Instance().IsCanUpgrade(w));
  SetShownIfChanged(imgOrderNew_, LaterFeatures::NewOrder());
  SetShownIfChanged(imgStationNew_, WorldMgr::Instance().IsCanUnlock());
}

void BottomPanelProxy::ShowBottom() {
  for (const auto& view : itemViewList_) {
    if (view->DataInfo()) view->ShowActive();
  }
}

// --- the tutorial ---

void BottomPanelProxy::ShowPendingTeach() {
  // Catches up with steps that became due while the panel was closed. Steps already taught are
  // left out, so their buttons do not slide in again at each open.
  for (TeachInfo* step : {teachBottom_, teachSkin_, teachWait_, teachWorld_, teachOrder_}) {
    // Skipped without being marked as taught, so the step can still be shown on a later open when
    // orders are enabled.
    if (step == teachOrder_ && !OrderShown()) continue;
    if (step == teachSkin_ && !LaterFeatures::ShopExists()) continue;
    if (step->CanShow() && !step->HasTeach()) HandleTeach(step);
  }
}

// The step is offered to each button in turn and ShowBtn ignores those it does not belong to. The
// skin step is the one that moves two buttons.
void BottomPanelProxy::HandleTeach(const TeachInfo* s) {
  if (Same(s, teachBottom_)) {
    teachBottom_->SetHasTeach(true);
    ShowBottom();
  }
  if (LaterFeatures::ShopExists()) {
    ShowBtn(s, teachSkin_, noAds_, hideLeftPos, showLeftPos);
    ShowBtn(s, teachSkin_, purch_, hideLeftPos, showLeftPos);
  }
  ShowBtn(s, teachWait_, wait_, hideRightPos, showRightPos);
  ShowBtn(s, teachWorld_, world_, hideRightPos, showRightPos);
  if (OrderShown()) ShowBtn(s, teachOrder_, order_, hideRightPos, showRightPos);
  // Runs for every step, including those without a button here, because the hands follow the
  // current level and not the step passed in.
  RefreshHands();
}

void BottomPanelProxy::ShowBtn(const TeachInfo* s, TeachInfo* step, Slider& element, float hideX, float showX) {
  if (!Same(s, step)) return;
  // Marked as taught before NexTeach goes out, so whoever handles that message already finds this
  // step done.
  step->SetHasTeach(true);
  element.SetShown(true);
  // Set to the hidden X first, because Slide starts from wherever the element is; from its resting
  // place there would be no motion.
  if (element.rt) element.rt->SetAnchoredX(hideX);
  Slide(element, showX, moveTime);
  Send::SendMsg(SendType::NexTeach);
}

void BottomPanelProxy::RefreshHands() {
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  SetShownIfChanged(fingerWorld_, teachWorld_->IsEqualLevel());
  // The facilities hand serves three steps, and the manager and ultra steps count only while the
  // tuning enables their feature. The repair hand is not handled here, as it belongs to the repair
  // button's slide.
  SetShownIfChanged(handFacility_, teachRefit_->IsEqualLevel() ||
                                       (tuning.super_manager_enable && teachManager_->IsEqualLevel()) ||
                                       (tuning.ultra_enable && teachUltra_->IsEqualLevel()));
  SetShownIfChanged(handOrder_, teachOrder_->IsEqualLevel());
}

// --- slides ---

void BottomPanelProxy::Slide(Slider& element, float to, float seconds) {
  // Two tweens writing the same X would pull against each other, so the old one goes first. The
  // callbacks hold the transform itself, and the tween is linked to that transform's object.
  element.tween.Kill();
  engine::RectTransform* rt = element.rt;
  if (!rt) return;
  element.tween = engine::Tweens::Main()
                      .To([rt] { return rt->anchoredPosition().x; }, [rt](float x) { rt->SetAnchoredX(x); }, to,
                          seconds)
                      .LinkTo(&rt->gameObject());
}

void BottomPanelProxy::SlideRepairIn() {
  repair_.tween.Kill();
  if (repair_.rt) repair_.rt->SetAnchoredX(hideRightPos);
  repair_.SetShown(true);
  Slide(repair_, showRightPos, moveTime);
  // Must follow Slide, which replaces the tween; a callback set earlier would be lost with the old
  // one. The hand waits for the button to arrive and is shown only if the tip is due at that
  // moment.
  repair_.tween.OnComplete([this] { SetShownIfChanged(handRepair_, LaterFeatures::RepairTipDue()); });
}

void BottomPanelProxy::SlideRepairOut() {
  Slide(repair_, hideRightPos, moveTime);
  // The button stays active until the slide ends, so shown() is still true on the way out;
  // OnSaboteurDestroy relies on this.
  repair_.tween.OnComplete([this] { OnRepairSlideDone(); });
}

void BottomPanelProxy::OnRepairSlideDone() {
  repair_.SetShown(false);
  // The road was damaged again while the button slid out.
  if (repairWanted_) SlideRepairIn();
}

// Called with the seconds left on each time message. Above zero the tip is brought in or kept and
// its text updated; at zero or below it is sent out once. wanted tells a tip that should stay from
// one that is on its way out.
void BottomPanelProxy::RefreshTipTime(TimerTip& tip, float seconds) {
  if (seconds > 0) {
    // Read before wanted is set, or the leaving state would be lost. A tip caught on its way out
    // is turned round from where it is, without jumping to the edge.
    const bool leaving = !tip.wanted && tip.slide.tween.IsActive();
    tip.wanted = true;
    if (!tip.slide.shown()) {
      if (tip.slide.rt) tip.slide.rt->SetAnchoredX(tipHideX);
      tip.slide.SetShown(true);
      Slide(tip.slide, tipShowX, tipMoveTime);
    } else if (leaving) {
      Slide(tip.slide, tipShowX, tipMoveTime);
    }
    // Rounding up gives 13 for both 12.9 and 12.3, so the text is set once for that second; at
    // 12.0 it becomes 12 and is set again.
    const long long second = static_cast<long long>(std::ceil(seconds));  // as the text counts
    if (second != tip.shownSecond && tip.txtTime) {
      tip.shownSecond = second;
      tip.txtTime->SetText(ToolMgr::FormatTime(seconds, ""));
    }
    return;
  }
  // Further messages with zero find wanted already false and do not restart the slide out.
  if (!tip.slide.shown() || !tip.wanted) return;
  tip.wanted = false;
  Slide(tip.slide, tipHideX, tipMoveTime);
  // Holding the tip by reference works because RefreshTipTime is given members of this panel, not
  // temporaries.
  tip.slide.tween.OnComplete([this, &tip] { OnTipSlideDone(tip); });
}

void BottomPanelProxy::OnTipSlideDone(TimerTip& tip) {
  // Asked again at the end of the slide, so a tip that got new time meanwhile is not hidden.
  if (!tip.wanted) tip.slide.SetShown(false);
}

// --- buttons ---

void BottomPanelProxy::OnBtnWorld() {
  PlayClick();
  SetShownIfChanged(fingerWorld_, false);
  Send::SendMsg(SendType::ClickStation);
  WindowMgr::Instance().OpenWindow("StationWindow");
}

void BottomPanelProxy::OnBtnWait() {
  PlayClick();
  SetShownIfChanged(handFacility_, false);
  WindowMgr::Instance().OpenWindow("FacilitiesWindow");
}

void BottomPanelProxy::OnBtnOrder() {
  PlayClick();
  SetShownIfChanged(handOrder_, false);
  // No window is opened here; what follows is left to the receivers of this message.
  Send::SendMsg(SendType::BtnOrderClick);
}

void BottomPanelProxy::OnBtnPurch() {
  PlayClick();
  WindowMgr::Instance().OpenWindow("PurchWindow");
}

void BottomPanelProxy::OnBtnRepair() {
  SetShownIfChanged(handRepair_, false);
  // Clears the flag that SlideRepairIn asks at its end, so the hand does not return with the next
  // slide unless the manager sets the tip again.
  SaboteurMgr::Instance().SetIsTipRepair(false);
  PlayClick();
  WindowMgr::Instance().OpenWindow("RepairSaboteurWindow");
}

void BottomPanelProxy::OnBtnNoAd() {
  PlayClick();
  WindowMgr::Instance().OpenWindow("RemoveADWindow");
}

// --- messages ---

void BottomPanelProxy::OnGoldChange(const MsgArgs&) {
  // Gold affects both what can be bought and the marks. It changes often, but the views rebuild
  // their texts only when level or cost differ, so this mostly updates the look.
  RefreshView();
  RefreshReadPoint();
}

void BottomPanelProxy::OnRedPointChange(const MsgArgs&) { RefreshReadPoint(); }

void BottomPanelProxy::OnWorldChange(const MsgArgs&) {
  // The new world has its own records, so the views must be bound again; RefreshView would only
  // redraw the old ones.
  RefreshList();
  RefreshReadPoint();
}

void BottomPanelProxy::OnBottomDataChange(const MsgArgs&) { RefreshView(); }

void BottomPanelProxy::OnCanShowTeach(const MsgArgs& args) {
  if (const TeachInfo* step = args.Ptr<TeachInfo>(0)) HandleTeach(step);
}

// The message can switch this hand at any time, but the next RefreshHands sets it by the tutorial
// level again.
void BottomPanelProxy::OnSetStationTip(const MsgArgs& args) { SetShownIfChanged(fingerWorld_, args.Bool(0)); }

void BottomPanelProxy::OnSaboteurDestroy(const MsgArgs&) {
  repairWanted_ = true;
  // If the button is still sliding out it counts as shown, so only the flag is set and
  // OnRepairSlideDone brings it back.
  if (!repair_.shown()) SlideRepairIn();
}

void BottomPanelProxy::OnClearSaboteur(const MsgArgs&) {
  repairWanted_ = false;
  if (repair_.shown()) SlideRepairOut();
}

void BottomPanelProxy::OnSuperMgrTimeChange(const MsgArgs& args) { RefreshTipTime(managerTip_, args.Float(0)); }

void BottomPanelProxy::OnUltraTimeChange(const MsgArgs& args) { RefreshTipTime(ultraTip_, args.Float(0)); }

void BottomPanelProxy::OnSuperMgrClickData(const MsgArgs& args) {
  const BottomDataInfo* info = args.Ptr<BottomDataInfo>(0);
  if (!info) return;
  for (const auto& view : itemViewList_) {
    // Views are matched by address, so the message must carry the very record that SetData bound;
    // a record of another world matches none.
    if (view->DataInfo() == info && view->rt()) Send::SendMsg(SendType::CreateAutoClickEffect, view->rt());
  }
}

// Registered for the wait and the refit click alike, since both are shown on the same button.
void BottomPanelProxy::OnSuperMgrClickWait(const MsgArgs&) {
  if (wait_.rt) Send::SendMsg(SendType::CreateAutoClickEffect, wait_.rt);
}

void BottomPanelProxy::OnSuperMgrClickOrder(const MsgArgs&) {
  if (order_.rt) Send::SendMsg(SendType::CreateAutoClickEffect, order_.rt);
}

void BottomPanelProxy::OnLangChange(const MsgArgs&) {
  for (const auto& view : itemViewList_) {
    // A new language changes neither level nor cost, so without this Refresh would see no
    // difference and keep the old texts.
    view->Invalidate();
    view->Refresh();
  }
}

void BottomPanelProxy::OnRemoveAd(const MsgArgs&) { RefreshNoAds(); }

}  // namespace lapyard
