// The order windows in the running game, driven as a player drives them: the order button
// opens the offers (slots padded to three), a chest takes its offer and opens the running
// order, the order window gives way to the reward when done and to the extra time when
// out of time; the reward pays once, or twice after an advert; extra time by an advert,
// or cancel for new offers. Adverts play on the simulated network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "economy/CurrencyMgr.h"
#include "services/SimAdNetwork.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;

class OrderWindows : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(h.StartUp());
    SimAdNetwork::Instance().SetMode(AdMode::Watch);
  }
  // Runs the lines, then the game quits as a script's end quits it; every line must pass.
  void Run(const std::string& script) {
    const testing::ScriptRun r = RunConsole(h, script);
    ASSERT_EQ(r.code, 0) << r.Failures();
  }
  static bool Open(std::string_view name) { return WindowMgr::Instance().IsOpen(name); }

  GameHarness h;
};

TEST_F(OrderWindows, AnOfferIsTakenDrivenAndCollectedTwiceOverAfterAnAdvert) {
  const OrderShowInfo& first = OrderMgr::Instance().OrderShowInfoList()[0];
  ASSERT_EQ(first.taskKey.size(), 1u) << "one bought world: one task an offer";
  const std::string laps = std::to_string(first.taskValue[0]);
  Run("post BtnOrderClick\nadvance 1\n"
      "expect window OrderSelectWindow open\n"
      "expect ui OrderSelectWindow/Root/oderRoot/orders0/taskRoot/task0/txtValue text " + laps + "\n"
      "expect ui OrderSelectWindow/Root/oderRoot/orders0/taskRoot/task1/txtValue text -\n"
      "expect ui OrderSelectWindow/Root/oderRoot/orders0/taskRoot/task2/txtValue text -\n"
      "expect ui OrderSelectWindow/Root/oderRoot/orders2/btnUpgrade pressable\n"
      "tap OrderSelectWindow/Root/oderRoot/orders0/btnUpgrade\nadvance 1\n"
      "expect window OrderSelectWindow closed\n"
      "expect window OrderWindow open\n"
      "expect ui OrderWindow/Root/information/mission/count0/txtCount text 0/" + laps + "\n"
      // A lap a minute of the limit is asked, the station drives four: done in time, and
      // the order window gives way to the reward.
      "advance " + std::to_string(static_cast<int>(first.OrderTime) - 1) + "\n"
      "expect window OrderWindow closed\n"
      "expect window OrderGetRewardWindow open\n"
      "expect ui OrderGetRewardWindow/Root/btnCollect pressable\n"
      "tap OrderGetRewardWindow/Root/btnCollect\n"
      "advance 7\n"
      "expect window OrderGetRewardWindow closed\n");
  const double reward = OrderMgr::GetRewardNum(first.CurOrderType);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 2 * reward);
  EXPECT_EQ(OrderMgr::Instance().State(), OrderState::None);
}

TEST_F(OrderWindows, OutOfTimeWhileOpenItOffersExtraTimeByAdvertOrACancel) {
  OrderShowInfo order;
  order.CurOrderType = OrderType::Normal;
  order.taskKey = {0};
  order.taskValue = {500};
  order.OrderTime = 120;
  Send::SendMsg(SendType::SelectOrder, &order);
  Run("advance 119\nexpect window OrderWindow open\nadvance 2\n"
      "expect window OrderWindow closed\n"
      "expect window OrderOutTimeWindow open\n"
      "expect ui OrderOutTimeWindow/Root/information/addTime/txtTime text 2min\n"
      "tap OrderOutTimeWindow/Root/btn/btnAddTime\n"
      "advance 7\n"
      "expect window OrderOutTimeWindow closed\n"
      "expect window OrderWindow open\n"
      // The full two minutes again, counting down since the advert ended.
      "expect ui OrderWindow/Root/information/time/txtTime text \"Time remaining: 00:01:59\"\n"
      // Out of time again, from the order button this time, and cancelled.
      "tap OrderWindow/Root/btnClose\nadvance 121\n"
      "expect window OrderOutTimeWindow closed\n"
      "post BtnOrderClick\nadvance 1\n"
      "expect window OrderOutTimeWindow open\n"
      "tap OrderOutTimeWindow/Root/btn/btnCancel\nadvance 1\n"
      "expect window OrderOutTimeWindow closed\n"
      "expect window OrderSelectWindow open\n");
  EXPECT_EQ(OrderMgr::Instance().State(), OrderState::None);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
}

// A plain collect pays once and takes the reward window away; the advert's reward coming
// after it finds nothing to pay.
TEST_F(OrderWindows, APlainCollectPaysOnceAndALateAdvertRewardNothing) {
  OrderShowInfo order;
  order.CurOrderType = OrderType::High;
  order.taskKey = {0};
  order.taskValue = {1};
  order.OrderTime = 1200;
  Send::SendMsg(SendType::SelectOrder, &order);
  Send::SendMsg(SendType::TryAddOrderCount, 0);
  Run("advance 1\nexpect window OrderGetRewardWindow open\n"
      "expect ui OrderGetRewardWindow/Root/img/gold/txtGold text +80\n"
      "tap OrderGetRewardWindow/Root/btnCollect\n"
      // The advert covers the screen; the order is collected plainly meanwhile (what the
      // plain button posts), then the advert ends.
      "order collect\n"
      "expect window OrderGetRewardWindow closed\n"
      "advance 7\n"
      "expect window OrderGetRewardWindow closed\n"
      "expect diamond 80\n");
  EXPECT_EQ(OrderMgr::Instance().State(), OrderState::None);
}

}  // namespace
}  // namespace lapyard

namespace lapyard {
namespace {

// New offers cost an advert: the rows show the new ones once it has been watched, and a
// skipped one leaves the offers as they were.
TEST_F(OrderWindows, NewOffersComeWithAWatchedAdvertOnly) {
  const std::vector<OrderShowInfo> before = OrderMgr::Instance().OrderShowInfoList();
  SimAdNetwork::Instance().SetMode(AdMode::Skip);
  Run("post BtnOrderClick\nadvance 1\n"
      "expect ui OrderSelectWindow/Root/btnNew pressable\n"
      "tap OrderSelectWindow/Root/btnNew\nadvance 7\n");
  EXPECT_EQ(OrderMgr::Instance().OrderShowInfoList(), before);
}

TEST_F(OrderWindows, NewOffersReplaceTheShownOnesAfterTheAdvert) {
  const std::vector<OrderShowInfo> before = OrderMgr::Instance().OrderShowInfoList();
  Run("post BtnOrderClick\nadvance 1\n"
      "tap OrderSelectWindow/Root/btnNew\nadvance 7\n"
      "expect window OrderSelectWindow open\n");
  const auto& after = OrderMgr::Instance().OrderShowInfoList();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_NE(after, before);
  EXPECT_EQ(OrderMgr::Instance().State(), OrderState::None);
}

}  // namespace
}  // namespace lapyard
