// The orders: offers drawn by the rules (distinct bought worlds, the slot's sizes, the
// type's time list, at least one lap a task), an order through every state, laps counting
// only for their own world's task, the time away and a clock set back, late advert
// rewards, a restart at every state with nothing paid twice, and damaged saves.
#include "boosters/OrderMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/boosters/OrderFixture.h"
#include "core/save/LocalSave.h"
#include "core/time/TimeMgr.h"
#include "economy/TeachMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MakeOrder;
using testing::OrderAsks;
using testing::OrderTest;

using OrderMgrTest = OrderTest;

class OrderOffersTest : public OrderTest, public ::testing::WithParamInterface<int> {
 public:
  void SetUp() override {
    boughtWorlds = GetParam();
    OrderTest::SetUp();
  }
};

// Many draws: offers are remade as a new advert does it.
TEST_P(OrderOffersTest, OffersUseDistinctBoughtWorldsAndTheirSlotsSizes) {
  const int bought = GetParam();
  const std::set<OrderType> slotTypes[] = {{OrderType::Poor, OrderType::Normal},
                                           {OrderType::Poor, OrderType::Normal, OrderType::Middle},
                                           {OrderType::Middle, OrderType::High}};
  std::set<size_t> taskCounts;
  for (int round = 0; round < 200; ++round) {
    Send::SendMsg(SendType::NewOrder);
    const auto& offers = Orders().OrderShowInfoList();
    ASSERT_EQ(offers.size(), 3u);
    for (size_t slot = 0; slot < offers.size(); ++slot) {
      const OrderShowInfo& o = offers[slot];
      SCOPED_TRACE("round " + std::to_string(round) + " slot " + std::to_string(slot));
      EXPECT_EQ(o.CurOrderState, OrderState::None);
      EXPECT_TRUE(slotTypes[slot].count(o.CurOrderType));
      ASSERT_EQ(o.taskKey.size(), o.taskValue.size());
      ASSERT_GE(o.taskKey.size(), 1u);
      ASSERT_LE(o.taskKey.size(), static_cast<size_t>(std::min(3, bought)));
      taskCounts.insert(o.taskKey.size());
      std::set<int> worlds(o.taskKey.begin(), o.taskKey.end());
      EXPECT_EQ(worlds.size(), o.taskKey.size()) << "two tasks in one world";
      for (int w : o.taskKey) EXPECT_TRUE(w >= 0 && w < bought) << "world " << w << " is not bought";
      for (int64_t target : o.taskValue) EXPECT_GE(target, 1);
      const int t = static_cast<int>(o.OrderTime);
      const auto in = [t](const auto& list) { return std::find(list.begin(), list.end(), t) != list.end(); };
      switch (o.CurOrderType) {
        case OrderType::Poor:
        case OrderType::Normal:
          EXPECT_TRUE(in(OrderMgr::lowList)) << t;
          break;
        case OrderType::Middle:
          EXPECT_TRUE(in(OrderMgr::middleList)) << t;
          break;
        default:
          EXPECT_TRUE(in(OrderMgr::highList)) << t;
      }
    }
  }
  // Every task count the bought worlds allow comes up.
  EXPECT_EQ(taskCounts.size(), static_cast<size_t>(std::min(3, bought)));
}

INSTANTIATE_TEST_SUITE_P(BoughtWorlds, OrderOffersTest, ::testing::Values(1, 2, 3, 8));

// A new world drives 4 laps a minute: a one-task target is a quarter of the minutes of a
// limit drawn from the type's list times 4, and a lap at the least.
TEST_F(OrderMgrTest, OneTaskTargetsFollowTheTypesTimeList) {
  ASSERT_EQ(WorldMgr::Instance().GetWorldCarMinCount(0), 4);
  struct Case {
    OrderType type;
    std::set<int64_t> targets;
  };
  const Case cases[] = {
      {OrderType::Poor, {1, 2, 3}},               // 60, 90 s: 1; 120, 150 s: 2; 180 s: 3
      {OrderType::Middle, {3, 4, 5, 6, 7, 8, 9, 10}},  // 180 .. 600 s
      {OrderType::High, {20, 25, 30, 40}},        // 1200, 1500, 1800, 2400 s
  };
  for (const Case& c : cases) {
    std::set<int64_t> seen;
    for (int i = 0; i < 300; ++i) seen.insert(OrderMgr::GetTaskCount(0, c.type, 1));
    EXPECT_EQ(seen, c.targets) << OrderTypeName(c.type);
    // Split in three, the shortest limits would ask for no lap at all.
    for (int i = 0; i < 50; ++i) EXPECT_GE(OrderMgr::GetTaskCount(0, c.type, 3), 1);
  }
}

class OrderScenarioTest : public OrderTest {
 public:
  void SetUp() override {
    boughtWorlds = 2;
    OrderTest::SetUp();
  }
};

// One order after another through every state, as the windows post them.
TEST_F(OrderScenarioTest, AnOrderGoesThroughEveryState) {
  // Chosen: running, with its full time and a task per world.
  const OrderShowInfo middle = MakeOrder(OrderType::Middle, {0, 1}, {3, 2}, 300);
  Take(middle);
  EXPECT_EQ(Orders().State(), OrderState::Doing);
  EXPECT_FLOAT_EQ(Orders().OrderTime(), 300);
  EXPECT_EQ(OrderAsks(), std::vector<std::string>{"order"});
  ASSERT_EQ(Orders().CurOrderInfo().taskInfoList().size(), 2u);
  const OrderTaskInfo& w0 = *Orders().CurOrderInfo().taskInfoList()[0];
  const OrderTaskInfo& w1 = *Orders().CurOrderInfo().taskInfoList()[1];

  // Laps count for their own world's task only; a world without a task counts for none.
  Lap(0);
  Lap(0);
  Lap(5);
  EXPECT_EQ(w0.TaskCount(), 2);
  EXPECT_EQ(w1.TaskCount(), 0);
  Lap(1);
  EXPECT_EQ(w1.TaskCount(), 1);
  Seconds(10);
  EXPECT_FLOAT_EQ(Orders().OrderTime(), 290);

  // The last lap of the last task: done, its reward waiting and its clock stopped.
  Lap(0);
  EXPECT_EQ(Orders().State(), OrderState::Doing);
  Lap(0);  // the task of world 0 is complete: more laps there are nobody's
  EXPECT_EQ(w0.TaskCount(), 3);
  Lap(1);
  EXPECT_EQ(Orders().State(), OrderState::Done);
  EXPECT_EQ(Orders().RewardNum(), 60);
  Seconds(5);
  EXPECT_FLOAT_EQ(Orders().OrderTime(), 290);

  // Collected once: 60 diamonds, no order, three new offers.
  const std::vector<OrderShowInfo> before = Orders().OrderShowInfoList();
  Send::SendMsg(SendType::CollectOrderReward, 1);
  EXPECT_EQ(Diamonds(), 60);
  EXPECT_EQ(Orders().State(), OrderState::None);
  EXPECT_EQ(Orders().CurOrderShowInfo().CurOrderType, OrderType::None);
  EXPECT_TRUE(Orders().CurOrderInfo().taskInfoList().empty());
  EXPECT_EQ(Orders().OrderShowInfoList().size(), 3u);
  EXPECT_NE(Orders().OrderShowInfoList(), before);
  EXPECT_EQ(LocalSave::GetString("ORDER_TASK_0", ""), "0");

  // A High one collected after an advert pays twice its 80.
  Take(MakeOrder(OrderType::High, {1}, {2}, 1200));
  EXPECT_EQ(Orders().CurOrderInfo().taskInfoList()[0]->TaskCount(), 0) << "the laps of the last order stay with it";
  Lap(1);
  Lap(1);
  ASSERT_EQ(Orders().State(), OrderState::Done);
  Send::SendMsg(SendType::CollectOrderReward, 2);
  EXPECT_EQ(Diamonds(), 60 + 160);

  // Out of time: laps no longer count.
  Take(MakeOrder(OrderType::Poor, {0}, {5}, 60));
  Lap(0);
  Seconds(61);
  EXPECT_EQ(Orders().State(), OrderState::OutTime);
  EXPECT_EQ(Orders().OrderTime(), 0);
  Lap(0);
  EXPECT_EQ(Orders().CurOrderInfo().taskInfoList()[0]->TaskCount(), 1);

  // Extended by an advert: the full limit again, running, the laps kept.
  OrderAsks().clear();
  Send::SendMsg(SendType::AddOrderTime);
  EXPECT_EQ(Orders().State(), OrderState::Doing);
  EXPECT_FLOAT_EQ(Orders().OrderTime(), 60);
  EXPECT_EQ(OrderAsks(), std::vector<std::string>{"order"});
  Lap(0);
  EXPECT_EQ(Orders().CurOrderInfo().taskInfoList()[0]->TaskCount(), 2);

  // Out of time again and cancelled: nothing paid, new offers, the selection shown.
  Seconds(61);
  ASSERT_EQ(Orders().State(), OrderState::OutTime);
  OrderAsks().clear();
  Send::SendMsg(SendType::CancelOrder);
  EXPECT_EQ(Orders().State(), OrderState::None);
  EXPECT_EQ(Diamonds(), 220);
  EXPECT_EQ(OrderAsks(), std::vector<std::string>{"select"});
  EXPECT_EQ(Orders().OrderShowInfoList().size(), 3u);
}

// The order button opens the window of the state.
TEST_F(OrderMgrTest, TheOrderButtonOpensTheWindowOfTheState) {
  const auto click = [] {
    OrderAsks().clear();
    Send::SendMsg(SendType::BtnOrderClick);
    return OrderAsks();
  };
  EXPECT_EQ(click(), std::vector<std::string>{"select"});
  Take(MakeOrder(OrderType::Poor, {0}, {1}, 60));
  EXPECT_EQ(click(), std::vector<std::string>{"order"});
  Seconds(61);
  EXPECT_EQ(click(), std::vector<std::string>{"outtime"});
  Send::SendMsg(SendType::AddOrderTime);
  Lap(0);
  EXPECT_EQ(click(), std::vector<std::string>{"reward"});
}

// Rewards an advert brings after the order has moved on, and stray posts, change nothing.
TEST_F(OrderMgrTest, AdvertRewardsForAnOrderThatMovedOnChangeNothing) {
  Take(MakeOrder(OrderType::Middle, {0}, {1}, 300));
  Lap(0);
  Send::SendMsg(SendType::CollectOrderReward, 1);
  ASSERT_EQ(Diamonds(), 60);
  Take(Orders().OrderShowInfoList()[0]);
  const OrderShowInfo running = Orders().CurOrderShowInfo();

  LogCapture log;
  Send::SendMsg(SendType::CollectOrderReward, 2);  // the ×2 advert of the order collected
  Send::SendMsg(SendType::AddOrderTime);           // extra time for a running order
  EXPECT_EQ(Diamonds(), 60);
  EXPECT_EQ(Orders().CurOrderShowInfo(), running);
  EXPECT_FLOAT_EQ(Orders().OrderTime(), running.OrderTime);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no finished order to collect (the order is Doing)"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no order out of time to extend (the order is Doing)"));
}

// The time away shortens a running order; a clock set back does not lengthen it, and a
// return announced without its seconds takes them from the clock.
TEST_F(OrderMgrTest, TimeAwayShortensTheRunningOrder) {
  struct Case {
    const char* what;
    float left;
    bool withSeconds;
    int64_t away;
    float leftAfter;
    OrderState state;
  };
  const Case cases[] = {
      {"10 s left, 60 s away", 10, true, 60, 0, OrderState::OutTime},
      {"100 s left, 30 s away", 100, true, 30, 70, OrderState::Doing},
      {"clock set back 50 s", 100, true, -50, 100, OrderState::Doing},
      {"no seconds: the clock's 40", 100, false, 40, 60, OrderState::Doing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Send::SendMsg(SendType::NewOrder);
    if (Orders().State() != OrderState::None) {
      Orders().SetOrderTime(0);
      Send::SendMsg(SendType::CancelOrder);
    }
    Take(MakeOrder(OrderType::Middle, {0}, {50}, c.left));
    if (c.withSeconds) {
      Send::SendMsg(SendType::CheckOffline, c.away);
    } else {
      LocalSave::SetLong(TimeMgr::QUIT_GAME_RECORD, TimeMgr::Instance().GetTimeStamp(true) - c.away);
      TimeMgr::Instance().Init();
      LogCapture log;
      Send::SendMsg(SendType::CheckOffline);
      EXPECT_EQ(log.Count(LogLevel::Error), 0) << "an argument was read that was not given";
    }
    EXPECT_FLOAT_EQ(Orders().OrderTime(), c.leftAfter);
    EXPECT_EQ(Orders().State(), c.state);
    EXPECT_LE(Orders().GetOrderTimeProgress(), 1.0f);
  }
}

// A restart at any moment, without the quit's save, finds the order as it was.
TEST_F(OrderMgrTest, ARestartAtEveryStateFindsTheOrderAsItWas) {
  struct Case {
    const char* what;
    void (*reach)();
    OrderState state;
    double diamonds;
  };
  const Case cases[] = {
      {"offers only", [] {}, OrderState::None, 0},
      {"chosen, one lap driven",
       [] {
         Take(MakeOrder(OrderType::Normal, {0}, {3}, 90));
         Lap(0);
         Seconds(20);
         Send::SendMsg(SendType::SaveData);  // the autosave: the time left is written then
       },
       OrderState::Doing, 0},
      {"done, the reward waiting",
       [] {
         Take(MakeOrder(OrderType::Normal, {0}, {1}, 90));
         Lap(0);
       },
       OrderState::Done, 0},
      {"out of time",
       [] {
         Take(MakeOrder(OrderType::Normal, {0}, {3}, 60));
         Seconds(61);
       },
       OrderState::OutTime, 0},
      {"collected",
       [] {
         Take(MakeOrder(OrderType::Normal, {0}, {1}, 90));
         Lap(0);
         Send::SendMsg(SendType::CollectOrderReward, 2);
       },
       OrderState::None, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalSave::DeleteAll();
    CurrencyMgr::Instance().Init();
    Restart();
    c.reach();
    const OrderShowInfo order = Orders().CurOrderShowInfo();
    const std::vector<OrderShowInfo> offers = Orders().OrderShowInfoList();
    const float left = Orders().OrderTime();
    std::vector<double> counts;
    for (const auto& t : Orders().CurOrderInfo().taskInfoList()) counts.push_back(t->TaskCount());

    CurrencyMgr::Instance().Init();
    Restart();
    EXPECT_EQ(Orders().State(), c.state);
    EXPECT_EQ(Orders().CurOrderShowInfo(), order);
    EXPECT_EQ(Orders().OrderShowInfoList(), offers);
    EXPECT_FLOAT_EQ(Orders().OrderTime(), left);
    std::vector<double> after;
    for (const auto& t : Orders().CurOrderInfo().taskInfoList()) after.push_back(t->TaskCount());
    EXPECT_EQ(after, counts);
    EXPECT_EQ(Diamonds(), c.diamonds);
    // Nothing can be collected twice.
    Send::SendMsg(SendType::CollectOrderReward, 1);
    EXPECT_EQ(Diamonds(), c.diamonds + (c.state == OrderState::Done ? 40 : 0));
  }
}

// A stored order the game cannot keep is logged and taken as absent: new offers, and the
// laps stored for it belong to no order.
TEST_F(OrderMgrTest, ADamagedStoredOrderGivesNewOffers) {
  struct Case {
    const char* what;
    const char* order;
    const char* offers;
    const char* why;
  };
  const Case cases[] = {
      {"not JSON", "{\"CurOrderType\":3,", "", "not JSON"},
      {"lists of different lengths",
       R"({"CurOrderType":3,"CurOrderState":1,"taskKey":[0,2],"taskValue":[840],"OrderTime":300})", "",
       "taskKey has 2 worlds but taskValue 1 targets"},
      {"world 8", R"({"CurOrderType":3,"CurOrderState":1,"taskKey":[8],"taskValue":[5],"OrderTime":300})", "",
       "taskKey names world 8"},
      {"world -1", R"({"CurOrderType":3,"CurOrderState":1,"taskKey":[-1],"taskValue":[5],"OrderTime":300})", "",
       "taskKey names world -1"},
      {"a state the game lacks", R"({"CurOrderType":3,"CurOrderState":9,"taskKey":[0],"taskValue":[5],"OrderTime":300})",
       "", "CurOrderState 9 is no order state"},
      {"an offer in world 12", "",
       R"({"target":[{"CurOrderType":1,"CurOrderState":0,"taskKey":[12],"taskValue":[1],"OrderTime":60}]})",
       "offer 1: taskKey names world 12"},
      {"offers not a list", "", R"({"target":3})", "no list \"target\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalSave::DeleteAll();
    LocalSave::SetString(OrderMgr::ORDER_JSON_NAME, c.order);
    LocalSave::SetString(OrderMgr::ORDER_SHOW_JSON_NAME, c.offers);
    LocalSave::SetString("ORDER_TASK_0", "7");
    LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why));
    EXPECT_EQ(Orders().State(), OrderState::None);
    EXPECT_TRUE(Orders().CurOrderInfo().taskInfoList().empty());
    EXPECT_EQ(Orders().OrderShowInfoList().size(), 3u);
    if (*c.order) {
      EXPECT_EQ(LocalSave::GetString("ORDER_TASK_0", ""), "0");
    }
    // The new offers are stored at once.
    std::string why;
    EXPECT_TRUE(OffersFromText(LocalSave::GetString(OrderMgr::ORDER_SHOW_JSON_NAME, ""), why)) << why;
  }
}

// A stored time left that is no time leaves a running order with none: it is out of time
// at the next check instead of running backwards or for ever.
TEST_F(OrderMgrTest, ADamagedStoredTimeLeftIsTakenAsNone) {
  Take(MakeOrder(OrderType::Normal, {0}, {3}, 90));
  for (float bad : {-30.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    LocalSave::SetFloat(OrderMgr::ORDER_TIME, bad);
    LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the stored ORDER_TIME is not a time left; 0 is used"));
    EXPECT_EQ(Orders().OrderTime(), 0);
    Send::SendMsg(SendType::CheckOffline, int64_t{0});
    EXPECT_EQ(Orders().State(), OrderState::OutTime);
    Send::SendMsg(SendType::AddOrderTime);
    ASSERT_EQ(Orders().State(), OrderState::Doing);
  }
}

// A task stored without a target has nothing to drive: it counts as done, never as "NaN%",
// and an order of such tasks waits for its reward instead of its time-out.
TEST_F(OrderMgrTest, ATaskWithoutATargetCountsAsDone) {
  LocalSave::SetString(OrderMgr::ORDER_JSON_NAME,
                       R"({"CurOrderType":2,"CurOrderState":1,"taskKey":[0],"taskValue":[0],"OrderTime":90})");
  LocalSave::SetFloat(OrderMgr::ORDER_TIME, 50);
  Restart();
  ASSERT_EQ(Orders().CurOrderInfo().taskInfoList().size(), 1u);
  const OrderTaskInfo& task = *Orders().CurOrderInfo().taskInfoList()[0];
  EXPECT_EQ(task.GetProgress(), 1.0f);
  EXPECT_EQ(Orders().State(), OrderState::Done);
  EXPECT_EQ(Orders().RewardNum(), 40);
}

// The super manager takes a random offer when no order runs, from the orders' step on.
TEST_F(OrderMgrTest, TheSuperManagerTakesAnOfferOnceTheStepIsReached) {
  testing::MsgLog heard{SendType::SuperMgrClickOrder};
  TeachInfo& step = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_ORDER);
  step.TeachLevel = 5;  // the first world's Car level is 0
  Orders().AutoRunData();
  EXPECT_EQ(Orders().State(), OrderState::None);
  EXPECT_TRUE(heard.Of(SendType::SuperMgrClickOrder).empty());

  step.TeachLevel = 0;
  const std::vector<OrderShowInfo> offers = Orders().OrderShowInfoList();
  Orders().AutoRunData();
  ASSERT_EQ(Orders().State(), OrderState::Doing);
  OrderShowInfo taken = Orders().CurOrderShowInfo();
  taken.CurOrderState = OrderState::None;
  EXPECT_NE(std::find(offers.begin(), offers.end(), taken), offers.end()) << "one of the offers";
  EXPECT_EQ(heard.Of(SendType::SuperMgrClickOrder).size(), 1u);
  // A running order is left alone.
  const OrderShowInfo running = Orders().CurOrderShowInfo();
  Orders().AutoRunData();
  EXPECT_EQ(Orders().CurOrderShowInfo(), running);
}

// The stored order reads back member by member, as the save's example has it.
TEST(OrderShowInfoText, TheStoredFormKeepsItsMembersInOrder) {
  const OrderShowInfo o = MakeOrder(OrderType::Middle, {0, 2}, {840, 425}, 300);
  OrderShowInfo running = o;
  running.CurOrderState = OrderState::Doing;
  const std::string text = OrderToText(running);
  EXPECT_EQ(text, R"({"CurOrderType":3,"CurOrderState":1,"taskKey":[0,2],"taskValue":[840,425],"OrderTime":300.0})");
  std::string why;
  EXPECT_EQ(OrderFromText(text, why), running);
  const auto offers = OffersFromText(OffersToText({o, running}), why);
  ASSERT_TRUE(offers) << why;
  EXPECT_EQ(*offers, (std::vector<OrderShowInfo>{o, running}));
}

}  // namespace
}  // namespace lapyard
