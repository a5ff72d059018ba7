// The waiting area: Customers and Queue prices and attributes from their curves, one
// upgrade's effects in their order (no analytics), free and automatic upgrades, the
// super manager's buying gated by tutorial step 4, and look-ups of worlds without an entry.
#include "economy/WaitingMgr.h"

#include <gtest/gtest.h>

#include "core/economy/ProgressFixture.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::CarStat;
using testing::MsgLog;

// Both helpers dereference the pointer that GetWaitData returns, so they fit only worlds that have
// an entry; for world 8 it is null, as a later test shows.
WaitingInfo& Customers(int world = 0) { return *WaitingMgr::Instance().GetWaitData(world).customersInfo; }
WaitingInfo& Queue(int world = 0) { return *WaitingMgr::Instance().GetWaitData(world).QueueInfo; }

// The receiver is the address of a WaitingInfo pointer. The handler stores the message's first
// argument there, so a test can compare the announced record with the real one by address.
void KeepRecord(void* self, const MsgArgs& a) { *static_cast<WaitingInfo**>(self) = a.Ptr<WaitingInfo>(0); }

// Costs grow with the cube of level + 2: Customers at level 1 costs 320 x 27 = 8640, Queue at
// level 19 costs 280 x 9261 = 2593080. The attribute starts at 10 or 4 and rises by one a level.
// In world 1 the float 1.1 turns 2560 x 1000 into 2816000.061, which a double 1.1 would miss.
TEST(Waiting, PricesAndAttributesFollowTheirCurves) {
  testing::BootProgress();
  struct Case {
    int world;
    bool customers;
    int level;
    double cost;
    float attribute;
  };
  const Case cases[] = {
      {0, true, 0, 2560, 10},     // the first upgrade already costs 320 x 2^3
      {0, true, 1, 8640, 11},     {0, true, 19, 320.0 * 9261, 29}, {0, false, 0, 2240, 4},
      {0, false, 19, 2593080, 23},
      // Later worlds: 1000^world and the world multiplier as a float.
      {1, true, 0, 2816000.0610351562, 10}, {3, false, 4, 78623997116088.875, 8},
  };
  for (const Case& c : cases) {
    WaitingInfo& s = c.customers ? Customers(c.world) : Queue(c.world);
    s.SetDataLevel(c.level);
    EXPECT_DOUBLE_EQ(s.GetCost(), c.cost) << s.StrDes << " " << c.world << " " << c.level;
    EXPECT_FLOAT_EQ(s.GetAttribute(), c.attribute) << s.StrDes << " " << c.world << " " << c.level;
  }
  // Level 20 is the maximum: it still has an attribute, 4 + 20 = 24, but no next price, so the
  // price text becomes "Max".
  Queue().SetDataLevel(20);
  EXPECT_TRUE(Queue().IsMax());
  EXPECT_FLOAT_EQ(Queue().GetAttribute(), 24);
  EXPECT_EQ(Queue().GetCostDes(), "Max");
  EXPECT_FLOAT_EQ(Customers().GetMaxValue(), 30);
}

TEST(Waiting, EachStatisticCarriesItsOwnValuesAndTexts) {
  testing::BootProgress();
  const WaitingInfo& c = Customers(3);
  const WaitingInfo& q = Queue(3);
  EXPECT_EQ(c.WaitType, WaitType::Customer);
  EXPECT_EQ(q.WaitType, WaitType::Queue);
  EXPECT_EQ(c.SaveKey(), "WaittingCustomers3");
  EXPECT_EQ(q.SaveKey(), "WaittingQueue3");
  EXPECT_EQ(c.desLogName, "custom");
  EXPECT_EQ(q.desLogName, "line");
  for (const WaitingInfo* s : {&c, &q}) {
    EXPECT_EQ(s->eventLogName, "station");
    EXPECT_EQ(s->maxLevel, 20);
    EXPECT_EQ(s->costMul, 3);
    EXPECT_EQ(s->WorldID, 3);
  }
  EXPECT_EQ(c.GetIconDes(), "Wait_Customers");
  EXPECT_EQ(q.GetIconDes(), "Wait_Queue");
  EXPECT_EQ(c.GetTitleDes(), "Customers");
  EXPECT_EQ(q.GetTitleDes(), "Queue");

  // The two texts count differently: Customers at level 4 shows level + 1 = 5, not its attribute
  // 14, while Queue at level 3 shows its attribute 4 + 3 = 7.
  Customers().SetDataLevel(4);
  Queue().SetDataLevel(3);
  EXPECT_EQ(Customers().GetAttributeDes(), "Frequency x5");  // the level's multiplier
  EXPECT_EQ(Queue().GetAttributeDes(), "More people x7");    // the attribute
  testing::GermanText("Frequency", "Häufigkeit");
  SettingsMgr::Instance().SetCurLang(Language::German);
  EXPECT_EQ(Customers().GetAttributeDes(), "Häufigkeit x5");
  SettingsMgr::Instance().SetCurLang(Language::English);
}

TEST(Waiting, OneUpgradeTakesTheGoldThenRaisesTheLevelThenAnnouncesTheWorld) {
  testing::BootProgress();
  // Enough for both purchases: 2560 for Customers leaves 7440, then 2240 for Queue leaves 5200,
  // the balances the GoldChange messages carry.
  CurrencyMgr::Instance().SetGold(10000);
  SDKBundle::ClearEvents();
  // The last two types are logged to show that an upgrade not made by the super manager sends
  // neither.
  MsgLog log{SendType::GoldChange, SendType::WaitingInfoChange, SendType::SuperMgrClickWait,
             SendType::BottomDataChange};
  engine::RecordingAudioPlayer audio;
  engine::Audio::SetCurrent(&audio);
  engine::Haptics::DefaultRecorder().Clear();
  Customers().TryUpgrade(false);
  // The recording player is a local object, so the global pointer to it is cleared before it goes
  // out of scope.
  engine::Audio::SetCurrent(nullptr);
  EXPECT_EQ(audio.Count(engine::AudioRequest::Kind::Sound, "Sound/Click"), 1);
  EXPECT_EQ(engine::Haptics::DefaultRecorder().Count(engine::HapticKind::LightImpact), 1);
  EXPECT_EQ(Customers().DataLevel(), 1);
  EXPECT_EQ(LocalSave::GetInt("WaittingCustomers0", -1), 1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"GoldChange -2560 7440", "GoldChange", "WaitingInfoChange 0"}));
  EXPECT_TRUE(SDKBundle::Events().empty());
  EXPECT_FLOAT_EQ(WorldLinks::Get().Customers(0), 11);  // the customer timer reads it

  // The super manager's upgrade names the record; a free one (an advertisement's reward)
  // takes no gold and is not the super manager's.
  WaitingInfo* seen = nullptr;
  // The address of seen identifies the receiver here and in UnregisterReceiver at the end; left
  // registered, the handler would write through a dead address on a later message.
  Send::RegisterMsg(SendType::SuperMgrClickWait, BroadcastCallBack::Function<&KeepRecord>(&seen));
  log.lines.clear();
  Queue().TryUpgrade(true);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"GoldChange -2240 5200", "GoldChange", "WaitingInfoChange 0",
                                                 "SuperMgrClickWait ptr"}));
  EXPECT_EQ(seen, &Queue());
  log.lines.clear();
  Queue(5).FreeUpgrade();
  EXPECT_EQ(Queue(5).DataLevel(), 1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"WaitingInfoChange 5"}));
  Send::UnregisterReceiver(&seen);
}

TEST(Waiting, OnlyTheCurrentWorldsAffordableStatisticsAreBought) {
  testing::BootProgress();
  WaitingMgr& mgr = WaitingMgr::Instance();
  CurrencyMgr::Instance().SetGold(1e15);
  // The price is within reach, as IsCanUpgrade(2) confirms, so the refusal comes from world 2 not
  // being the current one.
  Customers(2).TryUpgrade(false);
  EXPECT_EQ(Customers(2).DataLevel(), 0);
  EXPECT_TRUE(mgr.IsCanUpgrade(2));  // affordable, though not current
  CurrencyMgr::Instance().SetGold(2239);
  EXPECT_FALSE(mgr.CanUpgrade());
  CurrencyMgr::Instance().SetGold(2240);  // Queue is the cheaper one
  EXPECT_TRUE(mgr.CanUpgrade());
  // CanUpgrade is true if either statistic is affordable, but a purchase checks its own price:
  // 2240 does not cover the 2560 for Customers.
  Customers().TryUpgrade(false);
  EXPECT_EQ(Customers().DataLevel(), 0);

  EXPECT_FALSE(mgr.IsAnyAtMax(0));
  Customers().SetDataLevel(20);
  EXPECT_TRUE(mgr.IsAnyAtMax(0));  // either one at its maximum
  CurrencyMgr::Instance().SetGold(1e15);
  Customers().TryUpgrade(false);
  EXPECT_EQ(Customers().DataLevel(), 20);

  LogCapture log;
  const WaitData none = mgr.GetWaitData(8);
  EXPECT_EQ(none.customersInfo, nullptr);
  EXPECT_EQ(none.QueueInfo, nullptr);
  // Counted before the two look-ups below, so the single error belongs to GetWaitData(8) alone.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(mgr.IsCanUpgrade(-1));
  EXPECT_FALSE(mgr.IsAnyAtMax(8));
}

TEST(Waiting, TheSuperManagerBuysCustomersThenQueueOnceStepFourAllows) {
  testing::LoadShippedTables();  // step 4: Level 3, so Car level 2
  testing::BootProgress();
  struct Case {
    int carLevel;
    double gold;
    int customers, queue;
  };
  // One run buys each statistic at most once, Customers first. 3000 pays 2560 and leaves 440, too
  // little for Queue; 2500 cannot pay for Customers but still buys Queue at 2240; 2000 buys
  // neither. Car level 1 blocks both, whatever the gold.
  const Case cases[] = {{1, 1e9, 0, 0}, {2, 1e9, 1, 1}, {2, 3000, 1, 0}, {2, 2500, 0, 1}, {5, 2000, 0, 0}};
  for (const Case& c : cases) {
    Customers().SetDataLevel(0);
    Queue().SetDataLevel(0);
    CarStat().SetDataLevel(c.carLevel);
    CurrencyMgr::Instance().SetGold(c.gold);
    WaitingMgr::Instance().AutoRunData();
    EXPECT_EQ(Customers().DataLevel(), c.customers) << c.carLevel << " " << c.gold;
    EXPECT_EQ(Queue().DataLevel(), c.queue) << c.carLevel << " " << c.gold;
  }
}

TEST(Waiting, TappingTheWaitingStationOpensTheFacilities) {
  testing::BootProgress();
  testing::ScreenLog screens;
  Send::SendMsg(SendType::OnWaitStationClick);
  EXPECT_EQ(testing::ScreenLog::Lines(), (std::vector<std::string>{"open facilities"}));
}

TEST(Waiting, StoredLevelsComeBackAndDamagedOnesAreClamped) {
  // The levels must be stored before BootProgress, which reads them. 35 is cut to 20 and -1 raised
  // to 0 with one warning each; 6 loads without one.
  LocalSave::SetInt("WaittingCustomers1", 6);
  LocalSave::SetInt("WaittingQueue2", 35);
  LocalSave::SetInt("WaittingQueue3", -1);
  LogCapture log;
  testing::BootProgress();
  EXPECT_EQ(Customers(1).DataLevel(), 6);
  EXPECT_EQ(Queue(2).DataLevel(), 20);
  EXPECT_EQ(Queue(3).DataLevel(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace lapyard
