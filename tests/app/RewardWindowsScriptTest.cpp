// The reward windows and the world map driven by the script console as a player drives
// them: `tap` on their buttons, `get ui` and `get window` to read them. (The map's own
// button belongs to the bottom panel; here the map is opened as that button opens it.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptConsole.h"
#include "core/tool/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "ui/StationWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

ScriptRun Script(GameHarness& h, const std::string& script) { return RunConsole(h, script); }

bool Has(const ScriptRun& r, const std::string& line) { return r.Has(line); }

// The gold between two `get gold` answers.
double GoldGain(const ScriptRun& r) {
  // The script must hold exactly two `get gold` commands, one on each side of the payment being
  // measured; a third would make the count below fail and the gain read as 0.
  std::vector<double> golds;
  for (const std::string& l : r.lines) {
    // rfind with position 0 tests only the start of the line, so other answers are passed over.
    // The prefix is 7 characters long: "gold = 2000" leaves "2000" for stod, which throws if no
    // number follows.
    if (l.rfind("gold = ", 0) == 0) golds.push_back(std::stod(l.substr(7)));
  }
  // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
  // function returning double. The test therefore runs on, and the size check in the return keeps
  // the indexing in range.
  EXPECT_EQ(golds.size(), 2u);
  return golds.size() == 2 ? golds[1] - golds[0] : 0.0;
}

// The same post is sent twice: before the experience is there it opens nothing, afterwards it
// opens the reward. The grade still reads 1 while the window is open and becomes 2 through the
// closing tap, which also pays the gold.
TEST(RewardWindowsScript, ALevelUpCollectedThroughTheRewardWindow) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // The order and the times matter. Opening takes 1.5 s of game time, which lets the elements
  // appear before they are read and still falls short of the advert's 2 s, so the x3 button is
  // read while locked. The two gold readings enclose the closing tap and nothing else.
  const ScriptRun r = Script(h,
                             "set gold 0\n"
                             "post OpenLevelCollect\n"
                             "advance 1.5\n"
                             "expect window CollectWindow closed\n"  // no level-up yet, no reward
                             "post AddExp d:100\n"
                             "ads loading\n"  // no advert before its load time, 2 s from now
                             "post OpenLevelCollect\n"
                             "advance 1.5\n"
                             "expect window CollectWindow open\n"
                             "get ui CollectWindow/Root/btnCollect\n"
                             "get ui CollectWindow/Root/btnCollect2\n"
                             "get ui CollectWindow/Root/BG/txtTitle\n"
                             "get ui CollectWindow/Root/img/gold/txtGold\n"
                             "expect grade 1\n"
                             "get gold\n"
                             "tap CollectWindow/Root/btnClose\n"
                             "get gold\n"
                             "expect window CollectWindow closed\n"
                             "expect grade 2\n"
                             "expect exp 0\n"
                             "expect maxexp 1340\n"
                             "get ui CollectWindow/Root/btnClose\n");
  // Stops here when the script fails, since the answers checked below may then be missing; the
  // console's lines are printed to show how far it came.
  ASSERT_EQ(r.code, 0) << ::testing::PrintToString(r.lines);
  const double offered = GradeMgr::Instance().GetColletGold();  // the same at grade 2: one world's earnings
  EXPECT_TRUE(Has(r, "ui CollectWindow/Root/btnCollect = shown \"x3\" not pressable")) << "the ad look, locked while no advert has loaded";
  EXPECT_TRUE(Has(r, "ui CollectWindow/Root/btnCollect2 = shown \"Collect\" pressable"));
  EXPECT_TRUE(Has(r, "ui CollectWindow/Root/BG/txtTitle = shown \"Upgrade\" not pressable"));
  // The expected label goes through ACNum with the offered amount, so it follows the economy's
  // numbers instead of a fixed text.
  EXPECT_TRUE(Has(r, "ui CollectWindow/Root/img/gold/txtGold = shown \"+" + ToolMgr::ACNum(offered, false, 3) +
                         "\" not pressable"));
  // This answer comes from the script's last command, after the close: the path is still found
  // then, but its button reads as hidden.
  EXPECT_TRUE(Has(r, "ui CollectWindow/Root/btnClose = hidden"));
  // The close button pays the single amount. A tripled one would be off by twice the offer.
  EXPECT_NEAR(GoldGain(r), offered, 0.5);
}

TEST(RewardWindowsScript, UnlockingWorldOneOnTheMapAndTheGiftAfterTheFirstLook) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // Level 50 puts world 1 up for sale while world 2 stays locked, as its row asks for level 100.
  // The gold covers world 1's price of 10000 and leaves 2000.
  GradeMgr::Instance().SetCurGrade(50);
  CurrencyMgr::Instance().SetGold(12000);
  WindowMgr::Instance().OpenWindow<StationWindow>();
  // The map closes because a world was chosen, not through its own close button, and the gift must
  // still come. Both gold readings are taken after the price was paid, so their difference holds
  // the gift without the 10000 spent.
  const ScriptRun r = Script(h,
                             "advance 0.5\n"
                             "get ui StationWindow/Root/SR/content/btnStation1/unlock/txtDes\n"
                             "get ui StationWindow/Root/SR/content/btnStation1/unlock/btnUnlock\n"
                             "get ui StationWindow/Root/SR/content/btnStation1/unlock/txtCost\n"
                             "get ui StationWindow/Root/SR/content/btnStation2/lock/imgLock/Locked\n"
                             "expect ui StationWindow/Root/SR/content/btnStation0 \"not pressable\"\n"
                             "tap StationWindow/Root/SR/content/btnStation1/unlock/btnUnlock\n"
                             "advance 0.5\n"
                             "expect world 1\n"
                             "expect state 1 InUse\n"
                             "expect state 0 Unlock\n"
                             "expect window StationWindow closed\n"
                             // The first close of the map brings the gift, once.
                             "expect window WorldTipWindow open\n"
                             "get ui WorldTipWindow/Root/img/gold/txtGold\n"
                             "get gold\n"
                             "tap WorldTipWindow/Root/btnSure\n"
                             "get gold\n"
                             "advance 0.5\n"
                             "expect window WorldTipWindow closed\n"
                             "expect pref Map_Win_Close 1\n");
  ASSERT_EQ(r.code, 0) << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(Has(r, "ui StationWindow/Root/SR/content/btnStation1/unlock/txtDes = shown \"France\" not pressable"));
  // The price lies over the button, beside it in the tree.
  EXPECT_TRUE(Has(r, "ui StationWindow/Root/SR/content/btnStation1/unlock/btnUnlock = shown \"\" pressable"));
  EXPECT_TRUE(Has(r, "ui StationWindow/Root/SR/content/btnStation1/unlock/txtCost = shown \"$10.0K\" not pressable"));
  EXPECT_TRUE(Has(r, "ui StationWindow/Root/SR/content/btnStation2/lock/imgLock/Locked = shown \"LV 100\" not pressable"));
  EXPECT_TRUE(Has(r, "ui WorldTipWindow/Root/img/gold/txtGold = shown \"10.0K\" not pressable"));
  // The whole gift must arrive: about 2000 gold before the tap becomes about 12000 after it.
  EXPECT_GE(GoldGain(r), 10000.0);
  // The upper bound also catches a gift paid twice, which would give a gain of at least 20000.
  EXPECT_LT(GoldGain(r), 10100.0) << "the gift, and at most a little of world 0's background income";
}

// A second look at the map, world 1 bought: its row in use, world 0 chosen by its row, no
// second gift and no timer.
TEST(RewardWindowsScript, ChoosingABoughtWorldByItsRow) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // Level and gold have to be set before the purchase below, which needs both: 12000 gold against
  // a price of 10000.
  GradeMgr::Instance().SetCurGrade(50);
  CurrencyMgr::Instance().SetGold(12000);
  // These two flags stand for an earlier visit: the first holds back the gift, the second the
  // closing timer. Both are set before the map opens.
  WorldMgr::Instance().SetIsMapClose(true);
  WorldMgr::Instance().SetIsAutoClose(false);
  // Bought directly, without the map, which leaves world 1 in use and world 0 owned but not
  // current; the script relies on both states.
  ASSERT_TRUE(WorldMgr::Instance().GetWorldInfo(1)->TryUnlcock());
  WindowMgr::Instance().OpenWindow<StationWindow>();
  // Six seconds pass first to show that the map stays open by itself. The row of the world in use
  // cannot be pressed, while that of the other bought world can, and tapping it both moves there
  // and closes the map.
  const ScriptRun r = Script(h,
                             "advance 6\n"
                             "expect window StationWindow open\n"
                             "get ui StationWindow/Root/SR/content/btnStation1/unlock/imgChoose\n"
                             "expect ui StationWindow/Root/SR/content/btnStation1/unlock/btnUnlock hidden\n"
                             "expect ui StationWindow/Root/SR/content/btnStation1 \"not pressable\"\n"
                             "expect ui StationWindow/Root/SR/content/btnStation0 pressable\n"
                             "tap StationWindow/Root/SR/content/btnStation0\n"
                             "advance 0.5\n"
                             "expect world 0\n"
                             "expect window StationWindow closed\n"
                             "expect window WorldTipWindow closed\n");
  ASSERT_EQ(r.code, 0) << ::testing::PrintToString(r.lines);
  // The marker on world 1's row shows it as the world in use; this was read before the tap moved
  // the player to world 0.
  EXPECT_TRUE(Has(r, "ui StationWindow/Root/SR/content/btnStation1/unlock/imgChoose = shown \"\" not pressable"));
}

}  // namespace
}  // namespace lapyard
