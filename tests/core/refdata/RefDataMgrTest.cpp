/*
 * Writes table files into a temporary folder, points the resource root at it and loads them
 * through RefDataMgr, either as a routine advanced frame by frame or in one blocking call. Results
 * are read back from the static cacheMap of each row type and from the captured log. The root, the
 * main routine runner and those caches are shared by the whole process, so the root has to be set
 * before loading starts. The last tests check the resource paths that LocalAssetMgr builds and
 * what it does when a resource is missing.
 */
#include "core/refdata/RefDataMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/refdata/LocalAssetMgr.h"
#include "core/refdata/RefFacility.h"
#include "core/refdata/RefLanguage.h"
#include "core/refdata/RefOffline.h"
#include "core/refdata/RefPurch.h"
#include "core/refdata/RefRefit.h"
#include "core/refdata/RefSign.h"
#include "core/refdata/RefSpin.h"
#include "core/refdata/RefTeach.h"
#include "core/refdata/RefUnits.h"
#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/routine/Routine.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;

struct Fixture {
  const char* file;
  const char* text;
};
// One small row per table, in the order the loader goes through them.
const Fixture kTables[] = {
    {"sign", "days\nDay\tSignType\tRewardNum\tSkinID\tIconName\tLevel\n1\tDiamond\t20\t0\tSign1\t1\n"},
    {"refit",
     "refits\nRefitID\tDes\tRefitType\tAdditionNum\tBasePrice\tCostMul\tMaxLevel\tUnlockLevel\tViewLevel\tAddLevel\tMul\n"
     "1001\tSpeed\tSpeed\t0.1\t100\t1.5\t10\t1\t1\t1\tfalse\n"},
    {"teach", "steps\nTeachIndex\tLevel\tTime\tDes\n1\t1\t2.5\tTeachFirst\n"},
    {"units", "units\nUnitsID\tPart\n0\tK\n1\tM\n"},
    {"offline", "tiers\nMinTime\tMaxTime\tMultiple\n0\t1\t2\n"},
    {"language",
     "texts\nKey\tCN\tDE\tES\tFR\tID\tIT\tJA\tKO\tPT\tRU\tTH\tTR\tVI\tZH_TW\n"
     "Unlock\t解锁\tFreischalten\tDesbloquear\tDébloquer\tBuka\tSblocca\t解放\t잠금 해제\tDesbloquear\tОткрыть\t"
     "ปลดล็อก\tAç\tMở khóa\t解鎖\n"},
    {"spin", "wheel\nSpinID\tRewardType\tRewardNum\tWeight\tDes\n1\tGold\t1\t10\tGold\n"},
    {"purch",
     "shop\nPurchID\tRewardIAPType\tPrice\tRewardNum\tDes\tDisplay\tProductIOSID\tProductAndroidID\tIconName\tProductType\n"
     "1\tDiamond\t0.99\t100\tSmall\tDiamonds\tios.d1\tand.d1\tD1\tConsumable\n"},
    {"facility", "pages\nFacilityID\tFacilitiesType\tDes\tShowKey\tTeachIndex\n1\tRefit\tRefit\tShowRefit\t7\n"},
};

// Follows the loading order, so that a position in the result matches the same position in
// kTables.
std::vector<size_t> Sizes() {
  return {RefSign::cacheMap.size(),     RefRefit::cacheMap.size(),   RefTeach::cacheMap.size(),
          RefUnits::cacheMap.size(),    RefOffline::cacheMap.size(), RefLanguage::cacheMap.size(),
          RefSpin::cacheMap.size(),     RefPurch::cacheMap.size(),   RefFacility::cacheMap.size()};
}

// Counts tables that hold at least one row. A table loaded with no rows looks the same here as one
// not loaded yet, which is why each fixture has data.
size_t LoadedCount() {
  size_t n = 0;
  for (size_t s : Sizes()) n += s > 0 ? 1 : 0;
  return n;
}

void WriteTables(const test::TempDir& root, bool skipTeach) {
  std::filesystem::create_directories(root / "refdata");
  for (const Fixture& t : kTables) {
    // The string_view makes this a comparison of characters; two plain char pointers would be
    // compared by address.
    if (skipTeach && std::string_view(t.file) == "teach") continue;
    test::WriteFile(root.Path() / "refdata" / (std::string(t.file) + ".txt"), t.text);
  }
}

// Recovers the order in which tables were stored from their closing log messages, since the caches
// themselves keep no trace of it.
std::vector<std::string> StoredOrder(const LogCapture& log) {
  std::vector<std::string> order;
  for (const auto& l : log.Lines()) {
    // The prefix is 11 characters long, so the name starts at index 11. In "LoadTable:<teach> end"
    // the '>' is at 16, and 16 - 11 = 5 characters give "teach".
    if (l.text.rfind("LoadTable:<", 0) == 0) order.push_back(l.text.substr(11, l.text.find('>') - 11));
  }
  return order;
}

TEST(RefDataMgr, InitLoadsTheNineTablesOneFrameEach) {
  test::TempDir root;
  WriteTables(root, false);
  engine::Resources::SetRoot(root.Path());
  LogCapture log;

  auto& runner = engine::Routines::Main();
  // Start already runs the routine up to its first suspension, so the first table is in place
  // before any Advance. The count of 1 below also requires the other eight caches to be empty at
  // that point.
  const engine::RoutineHandle h = runner.Start(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "RefDataMgr Init Start!!!"));
  EXPECT_EQ(LoadedCount(), 1u);
  size_t before = LoadedCount();
  int frames = 0;
  // The limit of 100 frames turns a routine that never finishes into a failed check instead of a
  // hang.
  while (runner.IsRunning(h) && frames < 100) {
    runner.Advance(1.f / 60, 1.f / 60);
    ++frames;
    const size_t now = LoadedCount();
    // Allows frames that load nothing, but no frame may add more than one table.
    EXPECT_LE(now, before + 1) << "two tables in one frame";
    before = now;
  }
  EXPECT_FALSE(runner.IsRunning(h));
  // Eight tables are left after Start, at most one per Advance, and the routine needs at least one
  // more Advance to end.
  EXPECT_GE(frames, 9);
  // The 2 in fourth place is units, the only fixture with two rows.
  EXPECT_EQ(Sizes(), (std::vector<size_t>{1, 1, 1, 2, 1, 1, 1, 1, 1}));
  EXPECT_EQ(RefDataMgr::pendings, 0);
  // The sizes alone can't show the sequence, so it is checked from the log.
  EXPECT_EQ(StoredOrder(log), (std::vector<std::string>{"sign", "refit", "teach", "units", "offline", "language",
                                                        "spin", "purch", "facility"}));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "RefDataMgr Init End!!!"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // What later managers read.
  EXPECT_EQ(RefSign::GetRef(1)->SignType, SignType::Diamond);
  EXPECT_EQ(RefRefit::GetRef(1001)->Des, "Speed");
  EXPECT_FLOAT_EQ(RefTeach::GetRef(1)->Time, 2.5f);
  EXPECT_EQ(RefUnits::GetRef(1)->Part, "M");
  EXPECT_EQ(RefOffline::GetRef(0)->Multiple, 2);
  // Language rows are keyed by text, so this lookup goes to the map directly instead of through a
  // GetRef with a number.
  EXPECT_EQ(RefLanguage::cacheMap.Find(std::string_view("Unlock"))->DE, "Freischalten");
  EXPECT_EQ(RefSpin::GetRef(1)->RewardType, RewardType::Gold);
  EXPECT_EQ(RefPurch::GetRef(1)->IAPRewardType, IAPRewardType::Diamond);
  EXPECT_EQ(RefFacility::GetRef(1)->FacilitiesType, FacilitiesType::Refit);
}

TEST(RefDataMgr, MissingTableIsLoggedAndLoadingGoesOn) {
  test::TempDir root;
  WriteTables(root, true);
  engine::Resources::SetRoot(root.Path());
  LogCapture log;
  auto& runner = engine::Routines::Main();
  const engine::RoutineHandle h = runner.Start(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
  for (int i = 0; i < 100 && runner.IsRunning(h); ++i) runner.Advance(1.f / 60, 1.f / 60);
  EXPECT_FALSE(runner.IsRunning(h));
  // The failed load has to be counted off as well, or the counter would stay above zero.
  EXPECT_EQ(RefDataMgr::pendings, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed Load_RefData from refdata/teach"));
  // A missing file still passes through the storing step, as an empty table. That also leaves no
  // rows in the cache from an earlier load.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadTable:<teach> end !!! cnt:0"));
  EXPECT_TRUE(RefTeach::cacheMap.empty());
  // Facility comes last in the order, so its row proves that loading went on past the gap to the
  // end.
  EXPECT_EQ(RefFacility::cacheMap.size(), 1u);
  // Opened after loading, so that the message checked below is the one from the lookup.
  LogCapture later;
  EXPECT_EQ(RefTeach::GetRef(1), nullptr);
  EXPECT_TRUE(later.Contains(LogLevel::Error, "error RefTeach key:1"));
}

TEST(RefDataMgr, LoadAllNowFillsEveryTable) {
  test::TempDir root;
  WriteTables(root, false);
  engine::Resources::SetRoot(root.Path());
  // No routine is started and no frame advanced, so all tables must be filled by the time this
  // returns.
  RefDataMgr::Instance().LoadAllNow();
  EXPECT_EQ(LoadedCount(), 9u);
  EXPECT_EQ(RefDataMgr::pendings, 0);
}

TEST(LocalAssetMgr, PathsAndMissingTexts) {
  struct Case {
    LocalAssetMgr::AssetPath where;
    const char* path;
    const char* fail;
  };
  // The helpers differ in what they add. UIPath puts "Win_" before the name while UITemplatePath,
  // in the same folder, does not; TemplatePath takes a complete path and adds nothing. The failure
  // text repeats the finished path, so a log line shows exactly what was looked up.
  const Case cases[] = {
      {LocalAssetMgr::RefDataPath("sign"), "refdata/sign", "Failed Load_RefData from refdata/sign"},
      {LocalAssetMgr::UIPath("MainWindow"), "ui/Win_MainWindow", "Failed UIPrb_Local from ui/Win_MainWindow"},
      {LocalAssetMgr::UISpritePath("UI", "Refit1002"), "Atlas/UI/Refit1002",
       "Load_UISprite: sprite = Atlas/UI/Refit1002, failed!"},
      {LocalAssetMgr::MusicPath("Click"), "Sound/Click", "Failed Load_Music from Sound/Click"},
      {LocalAssetMgr::MaterialPath("Road"), "Materials/Road", "Failed Load_Material from Materials/Road"},
      {LocalAssetMgr::AnimPath("Coin"), "Atlas/Anim/Coin", "Failed Load_Anim from Atlas/Anim/Coin"},
      {LocalAssetMgr::AvatarPath("A1"), "Atlas/Avatar/A1", "Failed Load_Avatar from Atlas/Avatar/A1"},
      {LocalAssetMgr::TemplatePath("templates/car/Car1"), "templates/car/Car1", "Failed Load_Template from templates/car/Car1"},
      {LocalAssetMgr::UITemplatePath("Item"), "ui/Item", "Failed Load_UITemplate from ui/Item"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.where.path, c.path);
    EXPECT_EQ(c.where.failText, c.fail);
  }
}

TEST(LocalAssetMgr, MissingResourcesLogTheirText) {
  test::TempDir root;
  std::filesystem::create_directories(root / "ui");
  // The file has an extension but the path built for it, "ui/Win_Shop", has none; the resource
  // lookup has to bridge that.
  test::WriteFile(root / "ui" / "Win_Shop.json", R"({"name": "Shop"})");
  engine::Resources::SetRoot(root.Path());
  LogCapture log;
  ASSERT_NE(LocalAssetMgr::Load_UI("Shop"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(LocalAssetMgr::Load_UI("Nope"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed UIPrb_Local from ui/Win_Nope"));

  // Without this flag, a callback that never ran would skip the check inside it and the test would
  // pass.
  bool called = false;
  LocalAssetMgr::Load_RefData("nothing", [&](const TextAsset* a) {
    called = true;
    EXPECT_EQ(a, nullptr);
  });
  // Checked straight after the call, so the callback has to run before Load_RefData returns, even
  // for a missing file.
  EXPECT_TRUE(called);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed Load_RefData from refdata/nothing"));
}

}  // namespace
}  // namespace lapyard
