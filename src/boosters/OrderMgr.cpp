/*
 * Runs an order as a state machine over cur_: None while offers wait, Doing while the clock runs,
 * then Done or OutTime, and back to None through ClearOrder. Init loads the store and registers
 * the handlers; from then on bus messages and the per-frame Update drive the changes. After Init
 * the clock moves through SetOrderTime, and SetState stores a new state before it posts
 * RefreshOrder. The tasks in m_orderInfo count the laps and report back with OrderTaskDone.
 * Clearing an order also draws new offers.
 */
#include "boosters/OrderMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "boosters/OrderLinks.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/time/TimeMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyTypes.h"
#include "economy/TeachMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "station/EffectLinks.h"

namespace lapyard {
namespace {

// One entry of the list at random. The index relies on Range leaving out its upper bound, so N
// itself is not drawn.
template <size_t N>
int DrawFrom(const std::array<int, N>& list) {
  return list[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(N)))];
}

void LogDropped(std::string_view key, const std::string& why) {
  std::string line = "OrderMgr: the stored ";
  line += key;
  line += " is not an order record (";
  line += why;
  line += "); it is taken as absent";
  engine::Log::Warning(line);
}

void LogRefused(std::string_view what, OrderState state) {
  std::string line = "OrderMgr: ";
  line += what;
  line += " (the order is ";
  line += OrderStateName(state);
  line += ")";
  engine::Log::Warning(line);
}

// The laps stored for the tasks of an order that is taken as absent belong to no order:
// the next order in those worlds starts from none.
void ForgetStoredTasks() {
  for (int w = 0; w < kWorldCount; ++w) {
    for (std::string_view prefix : {OrderTaskInfo::TASK_COUNT, OrderTaskInfo::TARGET_COUNT}) {
      const std::string key = OrderTaskInfo::GetSaveKey(prefix, w);
      // Keys that do not exist yet are left so; a missing one already reads as 0 when a task is
      // made.
      if (LocalSave::HasKey(key)) LocalSave::SetString(key, "0");
    }
  }
}

}  // namespace

void OrderMgr::Init() {
  teachInfo = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_ORDER);
  // Read before anything below can call WriteState, which would replace the stored time with the
  // member's initial 0.
  const float stored = LocalSave::GetFloat(ORDER_TIME, 0.0f);
  // A time the game never writes would run the clock backwards or never.
  m_orderTime = std::isfinite(stored) && stored > 0 ? stored : 0.0f;
  // A stored 0 equals the value used and passes quietly. NaN differs from everything, itself
  // included, so it is logged as well.
  if (m_orderTime != stored) {
    std::string line = "OrderMgr: the stored ";
    line += ORDER_TIME;
    line += " is not a time left; 0 is used";
    engine::Log::Warning(line);
  }
  // Filled before the first CreateShowOrder, which would find no weights and make no offers. Slot
  // 0 draws Poor or Normal at 10 to 5, slot 1 Poor, Normal or Middle at 5 to 10 to 10, and slot 2
  // Middle or High at 10 to 15.
  orderTypeDic = {{0, {10, 5, 0, 0}}, {1, {5, 10, 10, 0}}, {2, {0, 0, 10, 15}}};
  rewardNum = 0;
  LoadStored();
  // After LoadStored, because CreateShowOrder writes the current order along with the offers and
  // would otherwise store an empty one over it.
  if (orderShowInfoList.empty()) CreateShowOrder();
  if (cur_.CurOrderState != OrderState::None) {
    // Each task picks up its stored laps in its constructor, so an order continues where the last
    // session left it.
    m_orderInfo.SetData(cur_);
    // Tasks without laps to drive (targets of 0 in an older save) would leave the order
    // waiting for a completion no lap can bring.
    if (cur_.CurOrderState == OrderState::Doing && m_orderInfo.IsDone()) {
      CalcRwardGold();
      SetState(OrderState::Done);
    }
  }
  // The reward itself is not stored. Working it out from the order's type lets an order loaded as
  // Done still pay the right sum.
  CalcRwardGold();
  // Last, so that no handler runs on a half-loaded order.
  InitMsg();
}

// The order and the offers are read independently: a bad record of one is logged and taken as
// absent while the other is kept. An absent order leaves cur_ in state None, and an empty offer
// list makes Init draw new ones.
void OrderMgr::LoadStored() {
  cur_ = OrderShowInfo{};
  orderShowInfoList.clear();
  std::string why;
  const std::string order = LocalSave::GetString(ORDER_JSON_NAME, "");
  if (!order.empty()) {
    if (std::optional<OrderShowInfo> info = OrderFromText(order, why)) {
      cur_ = std::move(*info);
    } else {
      LogDropped(ORDER_JSON_NAME, why);
      ForgetStoredTasks();
    }
  }
  const std::string offers = LocalSave::GetString(ORDER_SHOW_JSON_NAME, "");
  if (!offers.empty()) {
    if (std::optional<std::vector<OrderShowInfo>> list = OffersFromText(offers, why)) {
      orderShowInfoList = std::move(*list);
    } else {
      LogDropped(ORDER_SHOW_JSON_NAME, why);
    }
  }
}

// Every registration here needs its counterpart in ClearMsg, with the same handler and message, or
// the bus keeps calling this object after Clear.
void OrderMgr::InitMsg() {
  Send::RegisterMsg<&OrderMgr::OnBtnOrderClick>(SendType::BtnOrderClick, this);
  Send::RegisterMsg<&OrderMgr::OnSelectOrder>(SendType::SelectOrder, this);
  Send::RegisterMsg<&OrderMgr::OnNewOrder>(SendType::NewOrder, this);
  Send::RegisterMsg<&OrderMgr::OnTryAddOrderCount>(SendType::TryAddOrderCount, this);
  Send::RegisterMsg<&OrderMgr::OnOrderTaskDone>(SendType::OrderTaskDone, this);
  Send::RegisterMsg<&OrderMgr::OnCollectOrderReward>(SendType::CollectOrderReward, this);
  Send::RegisterMsg<&OrderMgr::OnAddOrderTime>(SendType::AddOrderTime, this);
  Send::RegisterMsg<&OrderMgr::OnCancelOrder>(SendType::CancelOrder, this);
  Send::RegisterMsg<&OrderMgr::OnCheckOffline>(SendType::CheckOffline, this);
  Send::RegisterMsg<&OrderMgr::OnSaveLastTime>(SendType::SaveLastTime, this);
  Send::RegisterMsg<&OrderMgr::OnSaveData>(SendType::SaveData, this);
  Send::RegisterMsg<&OrderMgr::OnTestOrderFail>(SendType::TestOrderFail, this);
  Send::RegisterMsg<&OrderMgr::OnTestOrderSuccess>(SendType::TestOrderSuccess, this);
}

void OrderMgr::ClearMsg() {
  Send::UnregisterMsg<&OrderMgr::OnBtnOrderClick>(SendType::BtnOrderClick, this);
  Send::UnregisterMsg<&OrderMgr::OnSelectOrder>(SendType::SelectOrder, this);
  Send::UnregisterMsg<&OrderMgr::OnNewOrder>(SendType::NewOrder, this);
  Send::UnregisterMsg<&OrderMgr::OnTryAddOrderCount>(SendType::TryAddOrderCount, this);
  Send::UnregisterMsg<&OrderMgr::OnOrderTaskDone>(SendType::OrderTaskDone, this);
  Send::UnregisterMsg<&OrderMgr::OnCollectOrderReward>(SendType::CollectOrderReward, this);
  Send::UnregisterMsg<&OrderMgr::OnAddOrderTime>(SendType::AddOrderTime, this);
  Send::UnregisterMsg<&OrderMgr::OnCancelOrder>(SendType::CancelOrder, this);
  Send::UnregisterMsg<&OrderMgr::OnCheckOffline>(SendType::CheckOffline, this);
  Send::UnregisterMsg<&OrderMgr::OnSaveLastTime>(SendType::SaveLastTime, this);
  Send::UnregisterMsg<&OrderMgr::OnSaveData>(SendType::SaveData, this);
  Send::UnregisterMsg<&OrderMgr::OnTestOrderFail>(SendType::TestOrderFail, this);
  Send::UnregisterMsg<&OrderMgr::OnTestOrderSuccess>(SendType::TestOrderSuccess, this);
}

void OrderMgr::Update() {
  // The step that crosses zero still gets through and ends the order: with 0.01 s left and a frame
  // of 0.02 s, SetOrderTime receives -0.01, keeps 0 and moves to OutTime. Later frames then fail
  // both tests.
  if (cur_.CurOrderState == OrderState::Doing && m_orderTime > 0) {
    SetOrderTime(m_orderTime - engine::Time().deltaTime);
  }
}

void OrderMgr::SetOrderTime(float value) {
  // Written as a negated comparison so that NaN also counts as no time left. Only a running order
  // can run out; in other states the time is just set.
  const bool outOfTime = !(value > 0) && cur_.CurOrderState == OrderState::Doing;
  m_orderTime = value > 0 ? value : 0.0f;
  // After the time: the state change stores it with the order.
  if (outOfTime) SetState(OrderState::OutTime);
  // Posted on every call, even when the time did not change, and after the state change, so
  // listeners get the seconds together with the state they led to.
  Send::SendMsg(SendType::OrderTimeChange, m_orderTime, static_cast<int32_t>(cur_.CurOrderState));
}

float OrderMgr::GetOrderTimeProgress() const {
  // An order without a limit would divide by zero here.
  if (!(cur_.OrderTime > 0)) return 0.0f;
  return m_orderTime / cur_.OrderTime;
}

std::string OrderMgr::GetOrderChestName(OrderType type) {
  // None and Poor both keep chest 1.
  int n = 1;
  if (type == OrderType::Normal || type == OrderType::Middle || type == OrderType::High) n = static_cast<int>(type);
  std::string name = "chest_";
  name += IntText(n);
  return name;
}

void OrderMgr::SetState(OrderState state) {
  // Setting the state it already has neither writes nor posts. Callers that need a store or a
  // refresh in that case do it themselves, as OnOrderTaskDone does.
  if (state == cur_.CurOrderState) return;
  cur_.CurOrderState = state;
  // Stored before the post, so whatever a listener does, the new state is already in the save.
  WriteState();
  Send::SendMsg(SendType::RefreshOrder);
}

// Order, offers and time are written together so that a restart finds them matching. The tasks'
// lap counts are not among them; the tasks store those under their own keys.
void OrderMgr::WriteState() const {
  LocalSave::SetString(ORDER_JSON_NAME, OrderToText(cur_));
  LocalSave::SetString(ORDER_SHOW_JSON_NAME, OffersToText(orderShowInfoList));
  LocalSave::SetFloat(ORDER_TIME, m_orderTime);
}

// Draws anew on each call, so two calls for the same type can give different seconds. Poor and
// Normal share the short list.
int OrderMgr::GetOrderTime(OrderType type) {
  switch (type) {
    case OrderType::Poor:
    case OrderType::Normal:
      return DrawFrom(lowList);
    case OrderType::Middle:
      return DrawFrom(middleList);
    case OrderType::High:
      return DrawFrom(highList);
    default:
      return 0;
  }
}

int64_t OrderMgr::GetTaskCount(int world, OrderType type, int n) {
  const float mul = JsonMgr::Instance().CurJsonInfo().order_cost_multiplier;
  const float minutes = static_cast<float>(GetOrderTime(type)) / 60.0f;
  // For example, a multiplier of 1, a draw of 300 s (5 minutes) and a minimum count of 20 give 100
  // laps for the order; with three tasks this one asks for 100 / 3 = 33.
  const float laps = mul * minutes * static_cast<float>(WorldMgr::Instance().GetWorldCarMinCount(world));
  // Laps beyond any count a save can hold would not convert.
  const float capped = std::min(laps, 1e15f);
  // A negative or NaN product becomes 0 here and so ends up as a single lap.
  const int64_t whole = capped > 0 ? static_cast<int64_t>(capped) : 0;
  // Young worlds split between two or three tasks round down to nothing; every task asks
  // for at least one lap, so none is done before it starts.
  return std::max<int64_t>(1, whole / std::max(1, n));
}

// Makes one offer per slot and adds it to the list, then stores the result. A slot without weights
// or without a valid pick is skipped, so fewer than SHOW_ORDER_COUNT offers can come out.
void OrderMgr::CreateShowOrder() {
  for (int key = 0; key < SHOW_ORDER_COUNT; ++key) {
    const auto weights = orderTypeDic.find(key);
    if (weights == orderTypeDic.end()) {
      std::string line = "Order dic not contain key ";
      line += IntText(key);
      engine::Log::Error(line);
      continue;
    }
    const int pick = ToolMgr::Probability(weights->second);
    if (pick < 0 || pick >= static_cast<int>(orderTypeList.size())) continue;
    OrderShowInfo offer;
    offer.CurOrderType = orderTypeList[static_cast<size_t>(pick)];
    // Fetched again for each offer: worlds are distinct within one order but may come up in
    // several offers.
    std::vector<int> worlds = WorldMgr::Instance().GetUnlockWorldIndexList();
    if (worlds.empty()) {
      engine::Log::Error("OrderMgr: no world is bought; no offer is made");
      // The remaining slots would find no world either. Leaving the loop still stores and
      // announces the offers there are.
      break;
    }
    // One to three tasks, and no more than there are worlds to draw from: with two worlds this is
    // Range(1, 3), which gives 1 or 2.
    const int n = engine::Random::Global().Range(1, std::min(3, static_cast<int>(worlds.size())) + 1);
    for (int i = 0; i < n; ++i) {
      const size_t at = static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(worlds.size())));
      const int w = worlds[at];
      offer.taskKey.push_back(w);
      offer.taskValue.push_back(GetTaskCount(w, offer.CurOrderType, n));
      // Drawn after each task, so the offer keeps the draw made after its last one.
      offer.OrderTime = static_cast<float>(GetOrderTime(offer.CurOrderType));
      // A drawn world leaves the list because a task's save keys are built from its world; two
      // tasks in one world would overwrite each other's laps.
      worlds.erase(worlds.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Starting at None matters when the offer is chosen: SetState(Doing) must see a change, or the
    // selection would be neither stored nor posted.
    offer.CurOrderState = OrderState::None;
    orderShowInfoList.push_back(std::move(offer));
  }
  WriteState();
  Send::SendMsg(SendType::RefreshSelectOrder);
}

// Expects cur_ to hold the chosen offer already. The clock and the tasks are set before the state,
// so the write made by SetState stores the full time, and listeners of RefreshOrder find the tasks
// in place.
void OrderMgr::SelectOrder() {
  SetOrderTime(cur_.OrderTime);
  m_orderInfo.SetData(cur_);
  SetState(OrderState::Doing);
  Send::SendMsg(SendType::ShowOrderProgress);
  OrderLinks::Get().OpenOrderWindow();
}

void OrderMgr::AddOrderTime() {
  // The state is still OutTime here, so this call cannot end the order again. The clock stopped at
  // 0, so the sum is the full limit.
  SetOrderTime(m_orderTime + cur_.OrderTime);
  SetState(OrderState::Doing);
}

// Drops the order, whatever its state, and draws new offers. The limit and the time left keep
// their old values; the clock stands still in state None and SelectOrder sets it again.
void OrderMgr::ClearOrder() {
  SetState(OrderState::None);
  cur_.CurOrderType = OrderType::None;
  cur_.taskKey.clear();
  cur_.taskValue.clear();
  // Also zeroes the stored laps, so the next order in these worlds does not begin with this one's
  // progress.
  m_orderInfo.ClearData();
  orderShowInfoList.clear();
  // Its write is the one that stores the emptied order; the one made by SetState above still held
  // the old tasks.
  CreateShowOrder();
}

// The factor grows with the type, and Poor and None share 1. A Middle order with a multiplier of
// 1.5 pays 3 * (1.5 * 20) = 90.
double OrderMgr::GetRewardNum(OrderType type) {
  double factor = 1;
  switch (type) {
    case OrderType::Normal:
      factor = 2;
      break;
    case OrderType::Middle:
      factor = 3;
      break;
    case OrderType::High:
      factor = 4;
      break;
    default:
      break;
  }
  const float mul = JsonMgr::Instance().CurJsonInfo().order_reward_multiplier;
  return factor * static_cast<double>(mul * MINI_DIAMOND);
}

// Must run after cur_ has its type and before a listener or the collect reads rewardNum.
void OrderMgr::CalcRwardGold() { rewardNum = GetRewardNum(cur_.CurOrderType); }

// Does nothing until the tutorial's level is reached, while another order is current, or when
// there is no offer to take.
void OrderMgr::AutoRunData() {
  if (!teachInfo || !teachInfo->IsEnoguhLevel()) return;
  if (cur_.CurOrderState != OrderState::None || orderShowInfoList.empty()) return;
  const int at = engine::Random::Global().Range(0, static_cast<int>(orderShowInfoList.size()));
  // A copy: the offers stay in the list until ClearOrder empties it.
  cur_ = orderShowInfoList[static_cast<size_t>(at)];
  SelectOrder();
  Send::SendMsg(SendType::SuperMgrClickOrder);
}

void OrderMgr::OpenWindowByState() const {
  const OrderLinks& links = OrderLinks::Get();
  switch (cur_.CurOrderState) {
    case OrderState::None:
      links.OpenSelectWindow();
      break;
    case OrderState::Doing:
      links.OpenOrderWindow();
      break;
    case OrderState::Done:
      links.OpenRewardWindow();
      break;
    case OrderState::OutTime:
      links.OpenOutTimeWindow();
      break;
  }
}

// --- messages ---

void OrderMgr::OnBtnOrderClick(const MsgArgs&) { OpenWindowByState(); }

void OrderMgr::OnSelectOrder(const MsgArgs& args) {
  const OrderShowInfo* offer = args.Ptr<OrderShowInfo>(0);
  if (!offer) return;  // the bus has logged what came instead
  // A copy: the offer may be one of the list the selection leaves in place.
  const OrderShowInfo chosen = *offer;
  cur_ = chosen;
  SelectOrder();
}

void OrderMgr::OnNewOrder(const MsgArgs&) {
  // CreateShowOrder only appends, so the old offers must go first. The current order is not
  // touched.
  orderShowInfoList.clear();
  CreateShowOrder();
}

void OrderMgr::OnTryAddOrderCount(const MsgArgs& args) {
  // Without a world the message gives -1, which matches no task.
  const int world = args.Int(0, -1);
  OrderTaskInfo* task = m_orderInfo.GetTipTaskInfo(world);
  // The tip task can belong to another world when this one has no unfinished task; AddTaskCount
  // compares the worlds and then ignores the lap. With no time left, laps no longer count.
  if (task && m_orderTime > 0) task->AddTaskCount(addCount, world);
}

void OrderMgr::OnOrderTaskDone(const MsgArgs&) {
  if (m_orderInfo.IsDone()) {
    // Before the state change, so that listeners of RefreshOrder already see the reward.
    CalcRwardGold();
    SetState(OrderState::Done);
  } else {
    // A finished task is progress a restart must find even before the next save.
    WriteState();
  }
  // The unfinished branch changes no state and so posts no refresh; this one covers it.
  Send::SendMsg(SendType::RefreshOrder);
}

void OrderMgr::OnCollectOrderReward(const MsgArgs& args) {
  // Only a finished order pays: an advert that ends after the plain collect, or a second
  // post, would otherwise clear the next order the player has taken meanwhile.
  if (cur_.CurOrderState != OrderState::Done) {
    LogRefused("no finished order to collect", cur_.CurOrderState);
    return;
  }
  // A plain collect without an argument pays once. With 2, an order worth 60 pays 120.
  const int mul = args.Int(0, 1);
  CurrencyMgr::Instance().AddGold(rewardNum * static_cast<double>(mul), GoldType::Diamond);
  rewardNum = 0;
  EffectLinks::Get().CreateRewardBurst("CollectSuper");
  // Leaves the Done state, so a second collect message is refused by the test above.
  ClearOrder();
}

void OrderMgr::OnAddOrderTime(const MsgArgs&) {
  // Time is given back to an order that ran out, not to one cancelled while the advert played.
  if (cur_.CurOrderState != OrderState::OutTime) {
    LogRefused("no order out of time to extend", cur_.CurOrderState);
    return;
  }
  AddOrderTime();
  OrderLinks::Get().OpenOrderWindow();
}

void OrderMgr::OnCancelOrder(const MsgArgs&) {
  // The new offers must exist before the window that shows them opens.
  ClearOrder();
  OrderLinks::Get().OpenSelectWindow();
}

// Takes the seconds spent away from the order's clock in one step. The sender may pass them as
// either integer kind.
void OrderMgr::OnCheckOffline(const MsgArgs& args) {
  int64_t away = 0;
  switch (args.KindAt(0)) {
    case MsgArg::Kind::Long:
      away = args.Long(0);
      break;
    case MsgArg::Kind::Int:
      away = args.Int(0);
      break;
    default:
      // A return announced without its seconds: the clock knows them.
      away = TimeMgr::Instance().GetOffTime();
      break;
  }
  // A clock set back gives negative seconds away, which must not lengthen the order.
  if (away <= 0) {
    // The time stays as it is, but the call still posts it and ends a running order loaded with 0
    // s left, which Update would pass over.
    SetOrderTime(m_orderTime);
    return;
  }
  // With 300 s left, 120 s away leaves 180, while 400 s away gives -100, which SetOrderTime turns
  // into 0 and OutTime.
  SetOrderTime(m_orderTime - static_cast<float>(away));
}

// Stores the order and the offers but not the clock, which OnSaveData writes.
void OrderMgr::OnSaveLastTime(const MsgArgs&) {
  LocalSave::SetString(ORDER_JSON_NAME, OrderToText(cur_));
  LocalSave::SetString(ORDER_SHOW_JSON_NAME, OffersToText(orderShowInfoList));
}

void OrderMgr::OnSaveData(const MsgArgs&) {
  // The clock changes every frame and is not stored then; between state changes this message is
  // what brings the saved time up to date.
  LocalSave::SetFloat(ORDER_TIME, m_orderTime);
  m_orderInfo.SaveData();
}

// Ends a running order through the same path as a real timeout; in other states it only zeroes the
// time.
void OrderMgr::OnTestOrderFail(const MsgArgs&) { SetOrderTime(0); }

// Goes straight to Done without touching the tasks' laps. The extra post refreshes listeners even
// if the order was Done already and SetState stayed quiet.
void OrderMgr::OnTestOrderSuccess(const MsgArgs&) {
  CalcRwardGold();
  SetState(OrderState::Done);
  Send::SendMsg(SendType::RefreshOrder);
}

}  // namespace lapyard
