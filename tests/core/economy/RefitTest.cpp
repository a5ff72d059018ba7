// Station refits: prices and unlock grades from their curves, one purchase's effects in
// their order, the buying rules, the super refit, the display order (a sorted copy), the
// type look-ups, the tips, the super manager's buying gated by step 7, and the texts.
#include "economy/RefitMgr.h"

#include <gtest/gtest.h>

#include "core/economy/ProgressFixture.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::MsgLog;
using testing::RefitRow;
using testing::ScreenLog;

// Returns the manager's own record, not a copy, so a level or super flag set through it is what
// RefitMgr sees next. An id without a row, or a world whose list is empty, throws, which fails the
// test with the id in its message.
RefitInfo& Refit(int world, int id) {
  for (RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(world)) {
    if (r.refRefit().RefitID == id) return r;
  }
  throw std::runtime_error("no refit " + std::to_string(id));
}

// Takes pointers because GetSortRefitInfoList hands out pointers to the manager's records.
// Reducing them to ids lets a whole order be compared in one expectation.
std::vector<int> Ids(const std::vector<RefitInfo*>& list) {
  std::vector<int> ids;
  for (const RefitInfo* r : list) ids.push_back(r->refRefit().RefitID);
  return ids;
}

// Message handler for SuperMgrClickRefit. The self pointer is the address given at registration,
// here that of a RefitInfo* variable, and the message's first argument is stored there. MsgLog
// writes such an argument only as "ptr", so this is how a test learns which record was sent.
void KeepRefit(void* self, const MsgArgs& a) { *static_cast<RefitInfo**>(self) = a.Ptr<RefitInfo>(0); }

// Price is (level + 2) ^ CostMul x BasePrice, scaled by the world. Row 1099 at level 1 gives 3^2 x
// 100 = 900. The unlock grade is UnlockLevel + level x AddLevel + 50 for each world: 5 + 1 x 3 = 8
// in world 0 and 58 in world 1. The odd decimals come from factors in single precision such as
// 1.1f, so rounding them off would break the comparison.
TEST(Refit, PricesAndUnlockGradesFollowTheirCurves) {
  testing::LoadShippedTables();
  RefitRow({1099, "Test", RefitType::Gold, 100, 2, 4, 5, 2, 3});
  testing::BootProgress();
  struct Case {
    int world, id, level;
    double cost;
    int unlockGrade;
  };
  const Case cases[] = {
      {0, 1099, 0, 400, 5},  // 2^2 x 100
      {0, 1099, 1, 900, 8},
      {1, 1099, 0, 440000.00953674316, 55},  // 1000 x 400 x 1.1f
      {1, 1099, 1, 990000.02145767212, 58},
      {0, 1001, 0, 22627.416015625, 6},  // 2^2.5 x 4000 in single precision
      {0, 1001, 1, 62353.828125, 9},
      {0, 1004, 0, 55137.515625, 10},
      {0, 1004, 2, 1013381.8125, 26},
      {2, 1006, 0, 291017599063.99994, 128},
      {1, 1002, 5, 1113618574.137032, 80},
  };
  for (const Case& c : cases) {
    RefitInfo& r = Refit(c.world, c.id);
    r.SetCurLevel(c.level);
    EXPECT_DOUBLE_EQ(r.GetCost(), c.cost) << c.world << " " << c.id << " " << c.level;
    EXPECT_EQ(r.GetUnlcokLevel(), c.unlockGrade) << c.world << " " << c.id << " " << c.level;
  }
  // The storage key is "Refit", the row's Des and the world's index. Each value is the last level
  // the loop gave that refit in world 1: 1 for row 1099 and 5 for the balloon. Changing a Des
  // therefore changes where its level is stored.
  EXPECT_EQ(LocalSave::GetInt("RefitTest1", -1), 1);
  EXPECT_EQ(LocalSave::GetInt("RefitHot-air balloon1", -1), 5);

  // The grade decides the state, re-read on every GradeChange.
  RefitInfo& r = Refit(1, 1099);
  // The loop left this refit at level 1, which needs grade 58. Level 0 brings the need back to 55,
  // so 54 and 55 lie on either side of the limit.
  r.SetCurLevel(0);
  GradeMgr::Instance().SetCurGrade(54);
  EXPECT_EQ(r.itemState(), RefitItemState::Lock);
  GradeMgr::Instance().SetCurGrade(55);
  EXPECT_EQ(r.itemState(), RefitItemState::Unlcok);
}

// Follows a player's purchase and then the super manager's, with messages and window requests in
// one list, because their order is part of what is checked. The last part repeats the player's
// purchase with the interstitial switched off.
TEST(Refit, APurchaseTakesThePriceRaisesTheLevelAndAnnouncesItInOrder) {
  testing::LoadShippedTables();
  testing::BootProgress();
  GradeMgr::Instance().SetCurGrade(10);
  CurrencyMgr::Instance().SetGold(2e6);
  SDKBundle::ClearEvents();
  MsgLog log{SendType::GoldChange, SendType::UnlockSpeed, SendType::RefreshRedPoint, SendType::SuperMgrClickRefit};
  // Writes into the message log's own lines, so both kinds of entry interleave as they happen. It
  // must be declared after the log: it is then destroyed first, and its sink no longer points at
  // lines that are gone.
  ScreenLog screens(&log.lines);
  RefitInfo& speedUp = Refit(0, 1004);
  ASSERT_TRUE(speedUp.CanBuy());
  speedUp.TryUpgrade(false);
  EXPECT_EQ(speedUp.CurLevel(), 1);
  EXPECT_EQ(LocalSave::GetInt("RefitSpeed boost0", -1), 1);
  // The interstitial is asked for before the gold is taken, and the windows close last. The price
  // is logged in full while the balance is whole: 2000000 - 55137.515625 is shown as 1944862. The
  // second GoldChange carries no values.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"interstitial", "GoldChange -55137.515625 1944862", "GoldChange",
                                                 "UnlockSpeed 0", "unlock Refit 1004 Normal", "RefreshRedPoint",
                                                 "close refit windows"}));
  ASSERT_EQ(SDKBundle::Events().size(), 1u);
  EXPECT_EQ(SDKBundle::Events()[0].DesignIds(),
            (std::vector<std::string>{"ornament:OrnamentKey:1004", "ornament:Levelkey:10", "ornament:CountryID:1"}));
  // The next level needs grade 18.
  EXPECT_EQ(speedUp.itemState(), RefitItemState::Lock);
  // Gold is not what stops this: level 1 costs about 302.7K and some 1.94M are left. Only the
  // grade is short, 10 against 10 + 1 x 8 = 18.
  EXPECT_FALSE(speedUp.CanBuy());

  // The super manager's purchase: no interstitial, the window's automatic mode, the record
  // named, and no second "ornament".
  GradeMgr::Instance().SetCurGrade(18);
  RefitInfo* seen = nullptr;
  // The address of the variable is both the target KeepRefit writes to and the receiver's
  // identity, which is why the same address is passed when unregistering.
  Send::RegisterMsg(SendType::SuperMgrClickRefit, BroadcastCallBack::Function<&KeepRefit>(&seen));
  log.lines.clear();
  RefitInfo& lights = Refit(0, 1001);
  lights.SetCurLevel(1);
  lights.TryUpgrade(true);
  EXPECT_EQ(lights.CurLevel(), 2);
  // Level 1 costs 3^2.5 x 4000 = 62353.83, which takes 1944862 down to 1882508. UnlockSpeed is
  // missing although the log still listens for it: the street lights are not a speed boost.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"GoldChange -62353.828125 1882508", "GoldChange", "unlock Refit 1001 Auto",
                                                 "RefreshRedPoint", "SuperMgrClickRefit ptr", "close refit windows"}));
  // The message carries the manager's own record, so a receiver that changes it changes the real
  // refit.
  EXPECT_EQ(seen, &lights);
  EXPECT_EQ(SDKBundle::Events().size(), 1u);
  // The receiver is a local variable. Left registered, a later SuperMgrClickRefit would write to
  // it after the test has ended.
  Send::UnregisterReceiver(&seen);

  // Without the tuning's interstitial switch a player's purchase shows none.
  testing::LoadTuning(R"({"interstitials_achieve": false})");
  log.lines.clear();
  Refit(0, 1002).TryUpgrade(false);
  // Stops before lines[0] is read from an empty list, and also shows that the purchase went
  // through. An interstitial would be the first entry, as in the list above, so checking that
  // entry is enough.
  ASSERT_FALSE(log.lines.empty());
  EXPECT_NE(log.lines[0], "interstitial");
}

// Each case meets every condition but one, apart from the first, which meets them all. The street
// lights cost 22627.416 at level 0, so 22628 is enough and 22627 is not: the price is compared
// with its fraction.
TEST(Refit, NothingIsBoughtWithoutTheGradeTheGoldTheWorldOrALevelLeft) {
  testing::LoadShippedTables();
  testing::BootProgress();
  CurrencyMgr& money = CurrencyMgr::Instance();
  struct Case {
    const char* what;
    int world, id, level, grade;
    double gold;
    bool bought;
  };
  const Case cases[] = {
      {"affordable", 0, 1001, 0, 6, 22628, true},   {"grade too low", 0, 1001, 0, 5, 1e9, false},
      {"gold too low", 0, 1001, 0, 6, 22627, false}, {"not the current world", 1, 1001, 0, 200, 1e15, false},
      {"at its maximum", 0, 1004, 3, 200, 1e15, false},
  };
  // World, level, grade and gold are all set again in each pass, since the refits and managers
  // keep what the case before left in them.
  for (const Case& c : cases) {
    RefitInfo& r = Refit(c.world, c.id);
    r.SetCurLevel(c.level);
    GradeMgr::Instance().SetCurGrade(c.grade);
    money.SetGold(c.gold);
    r.TryUpgrade(false);
    EXPECT_EQ(r.CurLevel(), c.level + (c.bought ? 1 : 0)) << c.what;
    // The gold must fall exactly when the level rises, so a refused purchase that still charged
    // the player would fail here too.
    EXPECT_EQ(money.Gold() < c.gold, c.bought) << c.what;
  }
  // The red dot: some refit of the world is buyable.
  GradeMgr::Instance().SetCurGrade(4);
  // With this much gold the grade alone decides. Grade 4 is below every refit's need, and the
  // balloon is the first to come within reach at 5. The street lights need 6.
  money.SetGold(1e9);
  EXPECT_FALSE(RefitMgr::Instance().IsCanUnlock(0));
  GradeMgr::Instance().SetCurGrade(5);  // the balloon
  EXPECT_TRUE(RefitMgr::Instance().IsCanUnlock(0));
  // The balloon's price lies a fraction above 18379, so this balance is just too small although
  // the grade is reached.
  money.SetGold(18379);
  EXPECT_FALSE(RefitMgr::Instance().IsCanUnlock(0));
}

// The offer depends on the level being above 0, on the super flag not being set yet and on a
// tuning switch. IsCanUpgrade answers for a whole world, so here it follows the one refit that has
// been raised.
TEST(Refit, TheSuperRefitIsOfferedAfterTheFirstLevelAndKept) {
  testing::LoadShippedTables();
  testing::BootProgress();
  ScreenLog screens;
  RefitInfo& balloon = Refit(0, 1002);
  EXPECT_FALSE(balloon.IsShowSuperUpgrade());
  EXPECT_FALSE(RefitMgr::Instance().IsCanUpgrade(0));
  balloon.SetCurLevel(1);
  EXPECT_TRUE(balloon.IsShowSuperUpgrade());
  EXPECT_TRUE(RefitMgr::Instance().IsCanUpgrade(0));
  EXPECT_EQ(balloon.GetSuperAttribute(), 0);

  balloon.SetIsSuperRefit(true);  // the reward of the advertisement
  EXPECT_EQ(ScreenLog::Lines(), (std::vector<std::string>{"unlock Refit 1002 Super"}));
  // The key holds the refit's index in its world's list and then the world: the balloon is index 1
  // in world 0. A stored true reads back as the integer 1. Reordering the table would attach
  // stored flags to other refits.
  EXPECT_EQ(LocalSave::GetInt("SUPER_REFIT_1_0", 0), 1);
  EXPECT_FALSE(balloon.IsShowSuperUpgrade());
  EXPECT_FALSE(RefitMgr::Instance().IsCanUpgrade(0));
  EXPECT_EQ(balloon.GetSuperAttribute(), 5);
  GradeMgr::Instance().SetCurGrade(10);
  EXPECT_EQ(balloon.GetAttributeDes(), "Gold coins Lv6");  // five levels more are shown
  // A record built afresh from the same row, world and index reads the flag from storage, as it
  // would after a restart.
  EXPECT_EQ(RefitInfo(*RefRefit::cacheMap.Find(1002), 0, 1).IsSuperRefit(), true);

  // The balloon is super by now, but only a refit of the speed boost type counts, and only in the
  // world asked about.
  EXPECT_FALSE(RefitMgr::Instance().IsSuperSpeedUp(0));
  Refit(0, 1004).SetIsSuperRefit(true);
  EXPECT_TRUE(RefitMgr::Instance().IsSuperSpeedUp(0));
  EXPECT_FALSE(RefitMgr::Instance().IsSuperSpeedUp(1));

  // The tuning can take the offer away.
  Refit(3, 1005).SetCurLevel(2);
  EXPECT_TRUE(RefitMgr::Instance().IsCanUpgrade(3));
  testing::LoadTuning(R"({"new_refit_enable": false})");
  // The refit's level is still 2 and nothing was initialised again, so the switch is read each
  // time the offer is asked for.
  EXPECT_FALSE(Refit(3, 1005).IsShowSuperUpgrade());
  EXPECT_FALSE(RefitMgr::Instance().IsCanUpgrade(3));
}

// Rows made by hand give two refits of one type and two equal unlock grades, so that ties and the
// first and last match can be told apart.
TEST(Refit, TheDisplayOrderIsASortedCopyAndTheTypeLookUpsKeepTheTableOrder) {
  RefitRow({3001, "A", RefitType::SpeedUp, 100, 2, 5, 10, 1, 1});
  RefitRow({3002, "B", RefitType::Speed, 100, 2, 5, 5, 1, 10});
  RefitRow({3003, "C", RefitType::SpeedUp, 100, 2, 5, 5, 1, 1});
  RefitRow({3004, "D", RefitType::Gold, 100, 2, 1, 1, 1, 1});
  testing::BootProgress();
  RefitMgr& mgr = RefitMgr::Instance();
  Refit(0, 3004).SetCurLevel(1);  // at its maximum: last
  // Sorted by the grade needed, with 3002 before 3003 at an equal 5. At level 1, 3004 would need
  // only grade 2 and come first, but a refit at its maximum goes behind all others.
  EXPECT_EQ(Ids(mgr.GetSortRefitInfoList(0)), (std::vector<int>{3002, 3003, 3001, 3004}));
  Refit(0, 3002).SetCurLevel(1);  // now needs grade 15
  EXPECT_EQ(Ids(mgr.GetSortRefitInfoList(0)), (std::vector<int>{3003, 3001, 3002, 3004}));
  std::vector<int> own;
  for (const RefitInfo& r : mgr.GetRefitInfoList(0)) own.push_back(r.refRefit().RefitID);
  EXPECT_EQ(own, (std::vector<int>{3001, 3002, 3003, 3004}));
  // A sort needs a comparison that is false for an element against itself. One that said true for
  // equals would make std::sort's behaviour undefined.
  for (const RefitInfo& r : mgr.GetRefitInfoList(0)) EXPECT_FALSE(RefitMgr::Comperer(r, r));

  // "The last" SpeedUp refit gives the level, "the first" the super flag.
  Refit(0, 3001).SetCurLevel(4);
  Refit(0, 3003).SetCurLevel(2);
  // 3001 has level 4, but 3003 comes later in the table and its 2 is the answer. A type without a
  // row, or a world outside the range, gives 0.
  EXPECT_EQ(mgr.GetRefitLevel(0, RefitType::SpeedUp), 2);
  EXPECT_EQ(mgr.GetRefitLevel(0, RefitType::Gold), 1);
  EXPECT_EQ(mgr.GetRefitLevel(0, RefitType::ShotCut), 0);
  EXPECT_EQ(mgr.GetRefitLevel(9, RefitType::SpeedUp), 0);
  Refit(0, 3003).SetIsSuperRefit(true);
  EXPECT_FALSE(mgr.IsSuperSpeedUp(0));
  // The sorted order is now 3003 (grade 7), 3001 (14), 3002 (15), 3004. Had the sort moved the
  // manager's own records, 3001 would be the last speed boost and the next line would read 4.
  mgr.GetSortRefitInfoList(0);
  EXPECT_EQ(mgr.GetRefitLevel(0, RefitType::SpeedUp), 2);

  LogCapture log;
  EXPECT_TRUE(mgr.GetRefitInfoList(8).empty());
  EXPECT_TRUE(mgr.GetSortRefitInfoList(-1).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// No gold is given in this test, only the grade moves, so the tips follow the grade. Two kinds of
// memory are at work: each refit's own flag while the manager lives, and one stored flag for the
// world that is read at the start.
TEST(Refit, ATipIsShownOnceForTheFirstBuyableRefitsOfAWorld) {
  testing::LoadShippedTables();
  testing::BootProgress();
  MsgLog tips{SendType::SetRefitTip};
  GradeMgr::Instance().SetCurGrade(4);
  EXPECT_TRUE(tips.lines.empty());
  GradeMgr::Instance().SetCurGrade(6);  // street lights (6) and the balloon (5)
  EXPECT_EQ(tips.lines, (std::vector<std::string>{"SetRefitTip true", "SetRefitTip true"}));
  EXPECT_EQ(LocalSave::GetInt("Station_Tip0", -1), 0);  // the world's one shared flag
  tips.lines.clear();
  GradeMgr::Instance().SetCurGrade(7);
  EXPECT_TRUE(tips.lines.empty());
  GradeMgr::Instance().SetCurGrade(10);  // speed boost, still holding its flag of the start
  EXPECT_EQ(tips.lines, (std::vector<std::string>{"SetRefitTip true"}));

  // A world change first takes the tip away.
  tips.lines.clear();
  Send::SendMsg(SendType::WorldChange, 0);
  EXPECT_EQ(tips.lines, (std::vector<std::string>{"SetRefitTip false"}));

  // After a restart the shared flag holds back every refit tip of the world.
  RefitMgr::Instance().Clear();
  // Builds the refits again from storage, where Station_Tip0 is now 0. Refits that first come
  // within reach by grade 30 therefore start with their tip already used.
  RefitMgr::Instance().Init();
  tips.lines.clear();
  GradeMgr::Instance().SetCurGrade(30);
  EXPECT_TRUE(tips.lines.empty());
}

// One AutoRunData call raises a refit by one level at most: with 1e12 gold and grade 100 a second
// level would be within reach, yet each stops at 1. After the street lights, 25000 leaves about
// 2373, too little for anything that follows.
TEST(Refit, TheSuperManagerBuysInTableOrderOnceStepSevenAllows) {
  testing::LoadShippedTables();  // step 7: Level 6, so Car level 5
  testing::BootProgress();
  GradeMgr::Instance().SetCurGrade(100);
  struct Case {
    int carLevel;
    double gold;
    std::vector<int> levels;  // 1001..1006
  };
  // 25 000 buys the street lights (22 627) first, so the cheaper balloon (18 379) is left.
  const Case cases[] = {{4, 1e12, {0, 0, 0, 0, 0, 0}}, {5, 25000, {1, 0, 0, 0, 0, 0}}, {5, 1e12, {1, 1, 1, 1, 1, 1}}};
  for (const Case& c : cases) {
    // Levels bought in one case stay in the records, so they are set back before the next.
    for (RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(0)) r.SetCurLevel(0);
    testing::CarStat().SetDataLevel(c.carLevel);
    CurrencyMgr::Instance().SetGold(c.gold);
    RefitMgr::Instance().AutoRunData();
    std::vector<int> levels;
    for (const RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(0)) levels.push_back(r.CurLevel());
    EXPECT_EQ(levels, c.levels) << c.carLevel << " " << c.gold;
  }
}

TEST(Refit, TextsFollowTheTypeTheStateAndTheSuperUpgrade) {
  testing::LoadShippedTables();
  RefitRow({1099, "Short cut", RefitType::ShotCut, 100, 2, 4, 1, 1, 1});
  testing::BootProgress();
  struct Case {
    int id, level, grade;
    bool super;
    const char *attribute, *upgrade, *result, *cost;
  };
  // Level 0 while locked hides the attribute, but a raised refit shows it even when locked. The
  // super upgrade adds 5 to the attribute only (2 + 5 = Lv7), not to the upgrade text. The cost is
  // the grade when locked (6 + 2 x 3 = 12), the price when open (4^2.5 x 4000 = 128000), and "Max"
  // at the last level whatever the grade. The short cut type has no texts but a price.
  const Case cases[] = {
      {1001, 0, 1, false, "???", "Speed Lv0", "Lv5", "Lv 6"},
      {1001, 2, 1, false, "Speed Lv2", "Speed Lv2", "Lv7", "Lv 12"},
      {1001, 2, 12, true, "Speed Lv7", "Speed Lv2", "Lv7", "$128.0K"},
      {1002, 6, 1, false, "Gold coins Lv6", "Gold coins Lv6", "Lv11", "Max"},
      {1004, 1, 20, false, "Speed boost zone +1", "Speed boost 1s", "2s", "$302.7K"},
      {1099, 0, 20, false, "", "", "", "$400"},
  };
  for (const Case& c : cases) {
    RefitInfo& r = Refit(0, c.id);
    r.SetCurLevel(c.level);
    r.SetIsSuperRefit(c.super);
    GradeMgr::Instance().SetCurGrade(c.grade);
    EXPECT_EQ(r.GetAttributeDes(), c.attribute) << c.id << " " << c.level;
    EXPECT_EQ(r.GetUpgradeDes(), c.upgrade) << c.id << " " << c.level;
    EXPECT_EQ(r.GetUpgradeResult(), c.result) << c.id << " " << c.level;
    EXPECT_EQ(r.GetCostDes(), c.cost) << c.id << " " << c.level;
  }
  EXPECT_EQ(Refit(0, 1002).GetTitleDes(), "Hot-air balloon");
  testing::GermanText("Hot-air balloon", "Heißluftballon");
  SettingsMgr::Instance().SetCurLang(Language::German);
  EXPECT_EQ(Refit(0, 1002).GetTitleDes(), "Heißluftballon");
  // The settings manager is a singleton that outlives this test, so the language is put back for
  // what runs next.
  SettingsMgr::Instance().SetCurLang(Language::English);

  struct Icon {
    int world, id;
    const char* icon;
  };
  // The suffix is the world's index, but only some pairs of refit and world have one: the balloon
  // has _2 and _4 and is plain in world 3. No formula gives this, so both kinds are listed.
  const Icon icons[] = {{0, 1003, "Refit1003"},   {2, 1002, "Refit1002_2"}, {2, 1001, "Refit1001"},
                        {2, 1004, "Refit1004_2"}, {3, 1003, "Refit1003_3"}, {3, 1002, "Refit1002"},
                        {4, 1002, "Refit1002_4"}, {4, 1004, "Refit1004"},   {5, 1001, "Refit1001"},
                        {5, 1006, "Refit1006_5"}, {7, 1003, "Refit1003"}};
  for (const Icon& i : icons) EXPECT_EQ(Refit(i.world, i.id).GetIconDes(), i.icon) << i.world << " " << i.id;
}

// The count is level / ViewLevel rounded up: level 3 with a ViewLevel of 2 gives 2. A ViewLevel of
// 0 counts like 1, so level 2 shows 2 elements and nothing is divided by zero.
TEST(Refit, DecorationsShowOneElementForEveryViewLevelLevelsBegun) {
  RefitRow({4001, "Two", RefitType::Speed, 100, 2, 10, 1, 2, 1});
  RefitRow({4002, "One", RefitType::SpeedUp, 100, 2, 3, 1, 1, 1});
  RefitRow({4003, "Broken", RefitType::Gold, 100, 2, 5, 1, 0, 1});
  testing::BootProgress();
  struct Case {
    int id, level, count;
  };
  const Case cases[] = {{4001, 0, 0}, {4001, 1, 1}, {4001, 2, 1}, {4001, 3, 2}, {4001, 10, 5},
                        {4002, 0, 0}, {4002, 3, 3}, {4003, 2, 2}};
  for (const Case& c : cases) {
    RefitInfo& r = Refit(0, c.id);
    r.SetCurLevel(c.level);
    EXPECT_EQ(r.GetViewCount(), c.count) << c.id << " " << c.level;
  }
}

// The levels are stored before the boot because the records read them when they are built, and the
// log capture also starts before it to catch those warnings. 99 becomes the fountain's maximum of
// 10 and -2 becomes 0, one warning each, while the valid 4 loads silently.
TEST(Refit, StoredLevelsComeBackAndDamagedOnesAreClamped) {
  testing::LoadShippedTables();
  LocalSave::SetInt("RefitStreet lights0", 4);
  LocalSave::SetInt("RefitFountain3", 99);
  LocalSave::SetInt("RefitBillboard1", -2);
  LocalSave::SetBool("SUPER_REFIT_5_2", true);
  LogCapture log;
  testing::BootProgress();
  EXPECT_EQ(Refit(0, 1001).CurLevel(), 4);
  EXPECT_EQ(Refit(3, 1005).CurLevel(), 10);
  EXPECT_EQ(Refit(1, 1003).CurLevel(), 0);
  EXPECT_TRUE(Refit(2, 1006).IsSuperRefit());
  EXPECT_FALSE(Refit(2, 1005).IsSuperRefit());
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_EQ(RefitMgr::Instance().GetRefitInfoList(7).size(), 6u);
  // The index counts from 0 within the world's list, so the sixth refit has 5. It is the same
  // number that stands first in the SUPER_REFIT keys.
  EXPECT_EQ(Refit(7, 1006).RefitIndex(), 5);
}

}  // namespace
}  // namespace lapyard
