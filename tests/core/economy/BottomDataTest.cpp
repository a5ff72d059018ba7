// The station statistics: prices and attributes from their curves, one upgrade's effects in
// their order, the current-world rule, free upgrades, the super manager's buying order, the
// maximum, and damaged stored levels.
#include "economy/BottomDataMgr.h"

#include <gtest/gtest.h>

#include "core/economy/EconomyFixture.h"
#include "core/refdata/D2TableMgr.h"
#include "core/refdata/RefUnits.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"
#include "economy/StatDefs.h"
#include "economy/Purchase.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BootEconomy;
using testing::MsgLog;

// Each test loads the station records, takes one through Stat, sets its level and the gold, and
// then checks prices, upgrades or refusals. Stat returns a reference to the manager's own record,
// so a change made through it is what the manager and later calls see. Any type other than Speed
// or Price gives the car record. GetDatas answers a missing world with null pointers, so Stat may
// be called only for worlds that exist. BootEconomy loads what LocalSave holds, so stored values
// must be in place before it runs.
BottomDataInfo& Stat(int world, DataType type) {
  const BottomDatas d = BottomDataMgr::Instance().GetDatas(world);
  return *(type == DataType::Speed ? d.speedData : type == DataType::Price ? d.priceData : d.carData);
}

// The receiver here is the address of a pointer variable, not an object with a handler. The
// callback writes the message's first argument there, so a test can see which record was sent.
void KeepRecord(void* self, const MsgArgs& a) { *static_cast<BottomDataInfo**>(self) = a.Ptr<BottomDataInfo>(0); }

TEST(BottomData, PricesAndAttributesFollowTheirCurves) {
  BootEconomy();
  struct Case {
    int world;
    DataType type;
    int level;
    double cost;
    float attribute;
  };
  // The cost is the base price times the cube of level + 1: speed at level 2 costs 110 * 27 =
  // 2970. World w multiplies that by 1000^w and by 1 + w / 10, so price at level 0 in world 1
  // costs 120 * 1000 * 1.1. Speed gains 0.05 a level and cars gain 1, both starting from 1.
  const Case cases[] = {
      {0, DataType::Speed, 0, 110, 1.0f},
      {0, DataType::Speed, 1, 880, 1.05f},
      {0, DataType::Speed, 2, 2970, 1.1f},
      {0, DataType::Speed, 10, 110.0 * 1331, 1.5f},
      {0, DataType::Price, 0, 120, 1},
      {0, DataType::Price, 29, 120.0 * 27000, 349},
      {0, DataType::Car, 0, 90, 1},
      {0, DataType::Car, 22, 1095030, 23},
      // Later worlds: 1000^world, and the world multiplier as a float (1.1f is 1.10000002...).
      {1, DataType::Price, 0, 132000.00286102295, 1},
      {3, DataType::Car, 10, 155726994287967.7, 11},
      {7, DataType::Speed, 5, 4.0392001132965085e+25, 1.25f},
  };
  for (const Case& c : cases) {
    BottomDataInfo& s = Stat(c.world, c.type);
    s.SetDataLevel(c.level);
    // The comparison is tight enough to tell the float multiplier from a double one: a double 1.1
    // would give 132000, not 132000.00286.
    EXPECT_DOUBLE_EQ(s.GetCost(), c.cost) << c.world << " " << DataTypeName(c.type) << " " << c.level;
    EXPECT_FLOAT_EQ(s.GetAttribute(), c.attribute) << c.world << " " << DataTypeName(c.type) << " " << c.level;
  }
  // The maximum value is the attribute at the last level, whatever level the record has now: 1 +
  // 30 * 0.05 = 2.5 for speed, though the loop left it at level 10.
  EXPECT_FLOAT_EQ(Stat(0, DataType::Speed).GetMaxValue(), 2.5f);
  EXPECT_FLOAT_EQ(Stat(0, DataType::Price).GetMaxValue(), 361);
  EXPECT_FLOAT_EQ(Stat(0, DataType::Car).GetMaxValue(), 24);
}

TEST(BottomData, EachRecordCarriesItsOwnTypesValues) {
  BootEconomy();
  struct Case {
    DataType type;
    const char* strDes;
    const char* logName;
    const char* key;
    int maxLevel;
  };
  const Case cases[] = {{DataType::Speed, "Speed", "Speed", "BottomSpeedData3", 30},
                        {DataType::Price, "Earnings", "Profit", "BottomPriceData3", 30},
                        {DataType::Car, "Cars", "SumCar", "BottomCarData3", 23}};
  for (const Case& c : cases) {
    const BottomDataInfo& s = Stat(3, c.type);
    EXPECT_EQ(s.DataType, c.type);
    EXPECT_EQ(s.WorldID, 3);
    EXPECT_EQ(s.StrDes, c.strDes);
    EXPECT_EQ(s.desLogName, c.logName);
    // The key ends in the world's number, so the same statistic of two worlds never shares a
    // stored level.
    EXPECT_EQ(s.SaveKey(), c.key);
    EXPECT_EQ(s.maxLevel, c.maxLevel);
    EXPECT_EQ(s.costMul, 3);
    EXPECT_EQ(s.eventLogName, "bottom");
    EXPECT_EQ(s.DataLevel(), 0);
  }
}

TEST(BottomData, OneUpgradeTakesTheGoldThenRaisesTheLevelThenAnnouncesIt) {
  BootEconomy();
  CurrencyMgr::Instance().SetGold(1000);
  // Events recorded while the economy booted would upset the count of one below.
  SDKBundle::ClearEvents();
  // SuperMgrClickData is listened for as well, so that its absence from the player's own upgrade
  // is checked.
  MsgLog log{SendType::GoldChange, SendType::BottomDataChange, SendType::SuperMgrClickData};
  BottomDataInfo& speed = Stat(0, DataType::Speed);
  engine::RecordingAudioPlayer audio;
  engine::Audio::SetCurrent(&audio);
  engine::Haptics::DefaultRecorder().Clear();
  speed.TryUpgrade(false);
  // The recorder is a local object, so it is detached before it can go out of scope as the current
  // player.
  engine::Audio::SetCurrent(nullptr);
  EXPECT_EQ(audio.Count(engine::AudioRequest::Kind::Sound, "Sound/Click"), 1);
  EXPECT_EQ(engine::Haptics::DefaultRecorder().Count(engine::HapticKind::LightImpact), 1);
  EXPECT_EQ(speed.DataLevel(), 1);
  EXPECT_EQ(LocalSave::GetInt("BottomSpeedData0", -1), 1);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 890);
  // The gold is announced twice, first with the change and the new balance (1000 - 110 = 890) and
  // then without values. The statistic's message comes last with the world and the type, so its
  // listeners find gold and level already updated.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"GoldChange -110 890", "GoldChange", "BottomDataChange 0 0"}));
  ASSERT_EQ(SDKBundle::Events().size(), 1u);
  // The event names the level reached, and its country counts from 1 where the world counts from
  // 0.
  EXPECT_EQ(SDKBundle::Events()[0].DesignIds(),
            (std::vector<std::string>{"bottom:type:Speed", "bottom:Levelkey:1", "bottom:CountryID:1"}));

  // The super manager's upgrade also names the record it bought.
  BottomDataInfo* seen = nullptr;
  // The address of the local pointer is both the place to write to and the key for unregistering,
  // which has to happen before the pointer goes out of scope.
  Send::RegisterMsg(SendType::SuperMgrClickData, BroadcastCallBack::Function<&KeepRecord>(&seen));
  log.lines.clear();
  Stat(0, DataType::Car).TryUpgrade(true);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"GoldChange -90 800", "GoldChange", "BottomDataChange 0 2",
                                                 "SuperMgrClickData ptr"}));
  // The message carries the manager's own record and not a copy, so the addresses match.
  EXPECT_EQ(seen, &Stat(0, DataType::Car));
  Send::UnregisterReceiver(&seen);
}

TEST(BottomData, OnlyTheCurrentWorldIsBoughtButAFreeUpgradeWorksAnywhere) {
  BootEconomy();
  // With this much gold, only the world rule can refuse the purchase below.
  CurrencyMgr::Instance().SetGold(1e12);
  BottomDataInfo& other = Stat(2, DataType::Price);
  other.TryUpgrade(false);
  EXPECT_EQ(other.DataLevel(), 0);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 1e12);
  // A free upgrade skips both the world rule and the price.
  other.FreeUpgrade();
  EXPECT_EQ(other.DataLevel(), 1);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 1e12);

  CurrencyMgr::Instance().SetGold(109);
  Stat(0, DataType::Speed).TryUpgrade(false);  // 110 needed
  EXPECT_EQ(Stat(0, DataType::Speed).DataLevel(), 0);
  // One affordable statistic is enough: 109 gold is short of speed's 110 but covers the car's 90.
  // At 89 even the cheapest is out of reach.
  EXPECT_TRUE(BottomDataMgr::Instance().IsCanUpgrade(0));  // Car costs 90
  CurrencyMgr::Instance().SetGold(89);
  EXPECT_FALSE(BottomDataMgr::Instance().IsCanUpgrade(0));
}

TEST(BottomData, AtTheMaximumNothingMoreIsBoughtOrGiven) {
  BootEconomy();
  BottomDataInfo& speed = Stat(0, DataType::Speed);
  // One level below the maximum of 30. The last step costs 110 * 27000 = 2970000, well within the
  // gold given.
  speed.SetDataLevel(29);
  CurrencyMgr::Instance().SetGold(1e9);
  EXPECT_TRUE(speed.CanUpgrade());
  EXPECT_FALSE(BottomDataMgr::Instance().IsAnyAtMax(0));
  speed.TryUpgrade(false);
  EXPECT_TRUE(speed.IsMax());
  EXPECT_EQ(speed.GetCostDes(), "Max");
  testing::GermanText("Max", "Max.");
  SettingsMgr::Instance().SetCurLang(Language::German);
  // The text is looked up at each call, so the same record follows a change of language. English
  // is set again for the checks that follow.
  EXPECT_EQ(speed.GetCostDes(), "Max.");
  SettingsMgr::Instance().SetCurLang(Language::English);
  EXPECT_TRUE(BottomDataMgr::Instance().IsAnyAtMax(0));
  const double gold = CurrencyMgr::Instance().Gold();
  // The listener starts after the last real purchase, so any line in it would come from the two
  // refused upgrades.
  MsgLog log{SendType::BottomDataChange};
  LogCapture warnings;
  speed.TryUpgrade(false);
  speed.FreeUpgrade();  // an advertisement's reward that arrives after the last level was bought
  EXPECT_EQ(speed.DataLevel(), 30);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(warnings.Contains(LogLevel::Warning, "at its maximum"));
}

TEST(BottomData, TheSuperManagerBuysCarThenSpeedThenPrice) {
  struct Case {
    double gold;
    int car, speed, price;
  };
  // With 120 gold any one of the three could be bought, so the car's level shows that it comes
  // first. 200 is exactly 90 + 110, and 320 adds the 120 for price. 89 buys nothing.
  const Case cases[] = {{120, 1, 0, 0}, {200, 1, 1, 0}, {320, 1, 1, 1}, {89, 0, 0, 0}};
  for (const Case& c : cases) {
    // The save is emptied before Init, or the levels bought in one case would load in the next and
    // raise its prices.
    LocalSave::DeleteAll();
    BottomDataMgr::Instance().Init();
    CurrencyMgr::Instance().SetGold(c.gold);
    BottomDataMgr::Instance().AutoRunData();
    EXPECT_EQ(Stat(0, DataType::Car).DataLevel(), c.car) << c.gold;
    EXPECT_EQ(Stat(0, DataType::Speed).DataLevel(), c.speed) << c.gold;
    EXPECT_EQ(Stat(0, DataType::Price).DataLevel(), c.price) << c.gold;
  }
}

TEST(BottomData, DamagedStoredLevelsAreClampedWithAWarning) {
  struct Case {
    const char* key;
    int stored;
    int level;
  };
  const Case cases[] = {{"BottomSpeedData0", -3, 0}, {"BottomPriceData1", 40, 30}, {"BottomCarData2", 99, 23},
                        {"BottomCarData3", 12, 12}};
  // The levels are stored before the boot because they are read and clamped while it loads the
  // records.
  for (const Case& c : cases) LocalSave::SetInt(c.key, c.stored);
  LogCapture log;
  BootEconomy();
  EXPECT_EQ(Stat(0, DataType::Speed).DataLevel(), 0);
  EXPECT_EQ(Stat(1, DataType::Price).DataLevel(), 30);
  EXPECT_EQ(Stat(2, DataType::Car).DataLevel(), 23);
  EXPECT_FLOAT_EQ(Stat(2, DataType::Car).GetAttribute(), 24);
  EXPECT_EQ(Stat(3, DataType::Car).DataLevel(), 12);
  // The count covers the whole boot: one warning for each of the three damaged keys, and none for
  // the sound level of 12 or for keys never stored.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "BottomCarData2"));
}

TEST(BottomData, TextsAndLookUpsOfMissingWorlds) {
  BootEconomy();
  EXPECT_EQ(Stat(0, DataType::Speed).GetAttributeDes(), "x1");
  Stat(0, DataType::Price).SetDataLevel(3);
  // Price gains 1 a level this early, but 12 on its last step, from 349 at level 29 to 361.
  EXPECT_EQ(Stat(0, DataType::Price).GetAttributeDes(), "x4");
  Stat(0, DataType::Car).SetDataLevel(2);
  EXPECT_EQ(Stat(0, DataType::Car).GetAttributeDes(), "x3");
  EXPECT_EQ(Stat(0, DataType::Speed).GetCostDes(), "$110");

  LogCapture log;
  const BottomDatas none = BottomDataMgr::Instance().GetDatas(8);
  EXPECT_EQ(none.speedData, nullptr);
  EXPECT_EQ(none.carData, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't get bottom data from 8"));
  // The questions about a missing world answer false and don't follow the null records.
  EXPECT_FALSE(BottomDataMgr::Instance().IsCanUpgrade(-1));
  EXPECT_FALSE(BottomDataMgr::Instance().IsAnyAtMax(8));
  EXPECT_EQ(BottomDataMgr::Instance().GetCurDatas().priceData, &Stat(0, DataType::Price));
}

}  // namespace
}  // namespace lapyard

namespace lapyard {
namespace {

// The purchase check says why before anything is spent, in the order the button's rule
// tests: the world, then the last level, then the gold; and a refused buy changes nothing.
TEST(BottomData, ThePurchaseCheckNamesTheFirstRuleThatRefuses) {
  BootEconomy();
  struct Case {
    const char* name;
    int world;
    int level;
    double gold;
    Refusal refusal;
    double cost;
  };
  // The cost is filled in when gold is the only obstacle, so a caller can still show the price; at
  // the maximum or in another world it is 0. The last case breaks two rules at once and must name
  // the world, which proves the order of the tests.
  const Case cases[] = {
      {"affordable", 0, 0, 110, Refusal::None, 110},
      {"one short", 0, 0, 109, Refusal::NotEnoughGold, 110},
      {"last level", 0, 30, 1e30, Refusal::AtMax, 0},
      {"other world, even at its maximum", 1, 30, 1e30, Refusal::NotCurrentWorld, 0},
  };
  for (const Case& c : cases) {
    BottomDataInfo& speed = Stat(c.world, DataType::Speed);
    // The first two cases share one record and the first raises it, so level and gold are set anew
    // each time.
    speed.SetDataLevel(c.level);
    CurrencyMgr::Instance().SetGold(c.gold);
    const PurchaseCheck check = speed.CheckUpgrade();
    EXPECT_EQ(check.refusal, c.refusal) << c.name << ": " << RefusalName(check.refusal);
    EXPECT_EQ(check.cost, c.cost) << c.name;
    // The gold is read after the check and before the purchase, so a check that spent anything
    // would show in the check's case as a missing price.
    const double gold = CurrencyMgr::Instance().Gold();
    const PurchaseCheck tried = speed.TryUpgrade(false);
    EXPECT_EQ(tried.refusal, c.refusal) << c.name;
    EXPECT_EQ(speed.DataLevel(), c.level + (c.refusal == Refusal::None ? 1 : 0)) << c.name;
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold - (c.refusal == Refusal::None ? c.cost : 0)) << c.name;
  }
}

TEST(BottomData, EveryStatisticHasOneDefinitionWithItsOwnSaveKey) {
  const StatKind kinds[] = {StatKind::Speed, StatKind::Price, StatKind::Car, StatKind::Customers, StatKind::Queue};
  std::vector<std::string_view> keys;
  for (StatKind kind : kinds) {
    const StatDef& def = StatDefOf(kind);
    EXPECT_EQ(def.kind, kind);
    EXPECT_GT(def.maxLevel, 0);
    EXPECT_GT(def.defaultCost, 0);
    keys.push_back(def.saveKey);
  }
  // adjacent_find compares neighbours only, so equal keys must be sorted next to each other to be
  // found.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
  // A definition added without its kind in the list above fails here, so a new statistic can't
  // escape the checks of this test.
  EXPECT_EQ(StatDefs().size(), std::size(kinds));
}

}  // namespace
}  // namespace lapyard
