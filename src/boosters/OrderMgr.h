#pragma once
// Timed orders paid in diamonds. Three offers wait at a time, each with one to three tasks
// in distinct bought worlds (a lap target per world) and a time limit; the player picks one,
// the laps driven in the world on screen count for its task while its clock runs, and a
// finished order pays 20, 40, 60 or 80 diamonds by its size (twice that after an advert).
// An order whose time ran out can be given its full time again by an advert, or cancelled.
//
//   OrderMgr& orders = OrderMgr::Instance();
//   if (orders.IsNewOrder()) Send::SendMsg(SendType::SelectOrder, &orders.OrderShowInfoList()[0]);
//
// Whenever the order's state changes (an order chosen, a task completed, done, collected,
// cleared, new offers) the order, the offers and the time left are written to the store,
// so a game ended at any moment restarts in the state it had, and a collected reward is
// never paid a second time.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/OrderInfo.h"
#include "boosters/OrderShowInfo.h"
#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"

namespace lapyard {

class TeachInfo;

class OrderMgr : public Singleton<OrderMgr> {
 public:
  static constexpr std::string_view ORDER_TIME = "ORDER_TIME";
  static constexpr std::string_view ORDER_JSON_NAME = "ORDER_JSON_NAME";
  static constexpr std::string_view ORDER_SHOW_JSON_NAME = "ORDER_SHOW_JSON_NAME";
  static constexpr int SHOW_ORDER_COUNT = 3;
  static constexpr float MINI_DIAMOND = 20.0f;
  static constexpr std::array<int, 5> lowList = {60, 90, 120, 150, 180};
  static constexpr std::array<int, 8> middleList = {180, 240, 300, 360, 420, 480, 540, 600};
  static constexpr std::array<int, 4> highList = {1200, 1500, 1800, 2400};
  static constexpr std::array<OrderType, 4> orderTypeList = {OrderType::Poor, OrderType::Normal, OrderType::Middle,
                                                             OrderType::High};

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  // The per-frame step: the running order's clock.
  void Update();

  const OrderShowInfo& CurOrderShowInfo() const { return cur_; }
  OrderState State() const { return cur_.CurOrderState; }
  const OrderInfo& CurOrderInfo() const { return m_orderInfo; }
  const std::vector<OrderShowInfo>& OrderShowInfoList() const { return orderShowInfoList; }

  // Seconds left on the current order.
  float OrderTime() const { return m_orderTime; }
  // At 0 or below, a running order is out of time; posts OrderTimeChange [seconds, state].
  void SetOrderTime(float value);
  // The time left as a share of the order's limit; 0 without a limit.
  float GetOrderTimeProgress() const;
  // No order is taken: the offers are shown.
  bool IsNewOrder() const { return cur_.CurOrderState == OrderState::None; }
  // "chest_1".."chest_4" by the order's size.
  static std::string GetOrderChestName(OrderType type);
  // The diamonds the current order pays before the advert's doubling.
  double RewardNum() const { return rewardNum; }

  // Posts RefreshOrder when the state changes, and stores the order.
  void SetState(OrderState state);
  // Three new offers after the ones there are (the caller clears them when they go).
  void CreateShowOrder();
  // The current order becomes the running one: its time, its tasks, the order window.
  void SelectOrder();
  // The full limit again, running.
  void AddOrderTime();
  // No order, and three new offers.
  void ClearOrder();
  void CalcRwardGold();
  // The diamonds an order of the type pays before the advert's doubling.
  static double GetRewardNum(OrderType type);
  // The super manager takes a random offer when no order runs, once the orders' tutorial
  // step is reached.
  void AutoRunData();

  // A random limit from the type's list; 0 for a type without one.
  static int GetOrderTime(OrderType type);
  // The laps of `world` for a task of an order of the type with n tasks: at least 1.
  static int64_t GetTaskCount(int world, OrderType type, int n);

  // Laps counted per lap.
  double addCount = 1;

 private:
  friend class Singleton<OrderMgr>;
  OrderMgr() = default;

  void LoadStored();
  // Writes the order, the offers and the time left.
  void WriteState() const;
  void OpenWindowByState() const;

  void OnBtnOrderClick(const MsgArgs& args);
  void OnSelectOrder(const MsgArgs& args);
  void OnNewOrder(const MsgArgs& args);
  void OnTryAddOrderCount(const MsgArgs& args);
  void OnOrderTaskDone(const MsgArgs& args);
  void OnCollectOrderReward(const MsgArgs& args);
  void OnAddOrderTime(const MsgArgs& args);
  void OnCancelOrder(const MsgArgs& args);
  void OnCheckOffline(const MsgArgs& args);
  void OnSaveLastTime(const MsgArgs& args);
  void OnSaveData(const MsgArgs& args);
  void OnTestOrderFail(const MsgArgs& args);
  void OnTestOrderSuccess(const MsgArgs& args);

  TeachInfo* teachInfo = nullptr;
  double rewardNum = 0;
  // Weights of Poor, Normal, Middle and High for the offer slots 0, 1 and 2.
  std::map<int, std::vector<int>> orderTypeDic;
  OrderInfo m_orderInfo;
  std::vector<OrderShowInfo> orderShowInfoList;
  OrderShowInfo cur_;
  float m_orderTime = 0;
};

}  // namespace lapyard
