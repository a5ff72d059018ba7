// The lucky wheel and the sign-in page driven through their windows by the script console,
// as a player drives them: the top panel's spin button, the wheel's buttons, the result
// window that pays, the settings button and the sign-in page's collect.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boosters/SpinMgr.h"
#include "core/save/LocalSave.h"
#include "services/SimAdNetwork.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "ui/SpinWindow.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// The spin button comes with its tutorial step: the car level 9 and 30 s of play.
constexpr const char* kSpinStep =
    "set gold 1e9\n"
    "upgrade 0 Car 9\n"
    "advance 32\n"
    "tap Root/TopPanel/btnSpin\n"
    "advance 1\n"
    "expect window SpinWindow open\n";

// The wheel stops with the slice won under the pointer at the top: its angle is a whole
// number of turns plus 60 degrees per slice.
void ExpectStoppedOn(int index) {
  // A failed ASSERT in a helper returns from the helper alone, so the calling test carries on
  // after it. The null check here guards the dereferences below, not the caller's later lines.
  const SpinWindow* w = SpinWindow::Instance();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isSpin());
  EXPECT_EQ(w->lastIndex(), index);
  // fmod drops the whole turns and leaves the slice's own angle: 1920 degrees are five turns and
  // 120, which is slice 2 at 60 degrees each. fmod keeps the sign, so a wheel that counted its
  // angle downwards would fail here for every slice but 0.
  const float turns = std::fmod(w->angle(), 360.0f);
  EXPECT_FLOAT_EQ(turns, 60.0f * static_cast<float>(index));
}

TEST(WheelScript, TheFreeFirstSpinTurnsToGoldRefusesTheCloseWhileTurningAndPaysOnceFromTheResultWindow) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // The two `get gold` lines stand on either side of the spin and are compared after the run, so
  // their number and order matter. The close is tapped right after the spin button, with no time
  // advanced, to catch the wheel while it turns. The spin counts as used before the reward is
  // paid: it is pending when the result window shows, and gone once that window's button has been
  // tapped.
  const ScriptRun r = RunConsole(h, std::string(kSpinStep) +
                                        "expect ui SpinWindow/Root/btnPay/btnDiamond text Free\n"
                                        "expect ui SpinWindow/Root/btnPay/btnAD hidden\n"
                                        "get gold\n"
                                        "tap SpinWindow/Root/btnPay/btnDiamond\n"
                                        "tap SpinWindow/Root/btnClose\n"
                                        "expect window SpinWindow open\n"
                                        "expect ui SpinWindow/Root/tip shown\n"
                                        "advance 3.5\n"
                                        "expect window SpinTipWindow open\n"
                                        "expect ui SpinTipWindow/Root/content/txtDes text \"Earnings x500\"\n"
                                        "expect spin \"ad spins used 0/6, first spin used, pending 0 Gold\"\n"
                                        "tap SpinTipWindow/Root/btnSure\n"
                                        "advance 1\n"
                                        "expect spin \"ad spins used 0/6, first spin used, pending none\"\n"
                                        "get gold\n"
                                        "expect ui SpinWindow/Root/tip hidden\n"
                                        "expect ui SpinWindow/Root/btnPay/btnAD shown\n"
                                        "expect ui SpinWindow/Root/btnPay/btnAD/txtFreeCount text (6/6)\n"
                                        "expect ui SpinWindow/Root/btnPay/btnDiamond \"not pressable\"\n");
  // An EXPECT, so that a failed script still goes on to the wheel and gold checks, and their
  // results are reported beside the script's own failures.
  EXPECT_EQ(r.code, 0) << r.Failures();
  ExpectStoppedOn(0);
  // Filled from the script's output in order: the gold before the spin, then the gold after the
  // result window was confirmed.
  double golds[2] = {0, 0};
  int n = 0;
  for (const std::string& l : r.lines) {
    // The prefix "gold = " is seven characters long, so substr(7) begins at the number. The bound
    // on n keeps a third answer from being written past the array.
    if (l.rfind("gold = ", 0) == 0 && n < 2) golds[n++] = std::stod(l.substr(7));
  }
  // Without both answers the difference below would be taken from the zeros the array starts with.
  ASSERT_EQ(n, 2);
  // The comparison is exact, so other gold earned between the two readings would fail it just as a
  // second payment would. Whole amounts around 1e9 are held exactly by a double, so the
  // subtraction loses nothing.
  EXPECT_EQ(golds[1] - golds[0], 500) << "the flyer's amount, once";
}

// The segment a `get spin` answer names as waiting, or -1.
int PendingIndex(const std::string& line) {
  // For "first spin used, pending 3 Gold" the text after the mark is "3 Gold" and the result is 3.
  // Both "pending none" and a line without the mark give -1, so a caller cannot tell those two
  // apart.
  const std::string mark = "pending ";
  const size_t at = line.find(mark);
  if (at == std::string::npos || line.compare(at + mark.size(), 4, "none") == 0) return -1;
  // stoi stops at the first character that is not a digit, so the reward's name after the number
  // does no harm. It throws if no number follows the mark.
  return std::stoi(line.substr(at + mark.size()));
}

TEST(WheelScript, ADiamondSpinAndAnAdvertSpinEachStopOnTheSliceTheyDrew) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // Set before the script runs, since the advert button tapped near its end depends on the mode.
  SimAdNetwork::Instance().SetMode(AdMode::Watch);
  // The free first spin is played and paid first, because the diamond button takes no diamonds
  // until then. The next spin brings 60 diamonds down to 10, a price of 50. Each `get spin` falls
  // after a draw and before its payment, when the slice is still named as pending. For the advert
  // that means waiting 2 + 4 = 6 s, past the 5 s it plays.
  const ScriptRun r = RunConsole(h, std::string(kSpinStep) +
                                        "tap SpinWindow/Root/btnPay/btnDiamond\n"
                                        "advance 3.5\n"
                                        "tap SpinTipWindow/Root/btnSure\n"
                                        "set diamond 60\n"
                                        "advance 1.1\n"
                                        "tap SpinWindow/Root/btnPay/btnDiamond\n"
                                        "expect diamond 10\n"
                                        "get spin\n"
                                        "advance 3.5\n"
                                        "expect window SpinTipWindow open\n"
                                        "tap SpinTipWindow/Root/btnSure\n"
                                        "advance 1.1\n"
                                        "tap SpinWindow/Root/btnPay/btnAD\n"
                                        // the advert plays 5 s before the wheel is told its result
                                        "advance 2\n"
                                        "expect spin \"ad spins used 0/6, first spin used, pending none\"\n"
                                        "advance 4\n"
                                        "get spin\n"
                                        "advance 3.5\n"
                                        "expect window SpinTipWindow open\n");
  // Fatal, unlike in the test above: after a script that went wrong, the slices read below would
  // say nothing about the wheel.
  ASSERT_EQ(r.code, 0) << r.Failures();
  // The pending slices in script order: the diamond spin's, then the advert spin's.
  std::vector<int> drawn;
  for (const std::string& l : r.lines) {
    if (l.rfind("spin = ", 0) == 0) drawn.push_back(PendingIndex(l));
  }
  // Guards the two indexed reads below, and fails if a `get spin` is added to the script without a
  // check of its own.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_GE(drawn[0], 0) << "the diamond spin waits to be paid while the wheel turns";
  ASSERT_GE(drawn[1], 0) << "the advert spin too";
  // Three spins were made and one is counted: neither the free first spin nor the diamond spin
  // uses up the day's advert spins.
  EXPECT_EQ(SpinMgr::Instance().DailyFreeCount(), 1);
  // The wheel has turned again since the diamond spin, so the angle it rests at can be compared
  // with the advert's slice alone.
  ExpectStoppedOn(drawn[1]);
}

TEST(WheelScript, TheSignInPageCollectsTodaysRewardAndThenCountsDownToMidnight) {
  GameHarness h;
  // Written after the harness is built and before the game starts, so the step already counts as
  // done during start-up.
  LocalSave::SetInt("TeachSkin", 1);  // the sign-in comes with the skins' step
  ASSERT_TRUE(h.StartUp());
  // Collecting closes the settings window and opens the reward window in its place, so the page
  // has to be opened a second time to see the day marked as signed. `get sign` must stay the last
  // command, because the check below reads the last line of output.
  const ScriptRun r = RunConsole(h,
                                 "tap Root/TopPanel/Head/btnSetting\n"
                                 "advance 1\n"
                                 "expect window SettingWindow open\n"
                                 "expect ui SettingWindow/Root/proxyRoot/SignRoot/Days/item1/imgTitle/txtDay text \"Day 1\"\n"
                                 "expect ui SettingWindow/Root/proxyRoot/SignRoot/Days/item7/imgTitle/txtDay text \"Day 7\"\n"
                                 "expect ui SettingWindow/Root/proxyRoot/SignRoot/Tips hidden\n"
                                 "tap SettingWindow/Root/proxyRoot/SignRoot/Collect/btnCollect\n"
                                 "advance 1\n"
                                 "expect window SettingWindow closed\n"
                                 "expect window SignTipWindow open\n"
                                 "expect ui SignTipWindow/Root/img/txtGold text +20\n"
                                 "tap SignTipWindow/Root/btnSure\n"
                                 "expect diamond 20\n"
                                 "advance 1\n"
                                 "tap Root/TopPanel/Head/btnSetting\n"
                                 "advance 1\n"
                                 "expect ui SettingWindow/Root/proxyRoot/SignRoot/Collect hidden\n"
                                 "expect ui SettingWindow/Root/proxyRoot/SignRoot/Tips shown\n"
                                 "expect ui SettingWindow/Root/proxyRoot/SignRoot/Days/item1/imgTitle/imgSigned shown\n"
                                 "tap SettingWindow/Root/CloseRoot/btnClose\n"
                                 "advance 1\n"
                                 "expect window SettingWindow closed\n"
                                 "get sign\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
  // The harness's day is 2025-12-23 in UTC, and the script has played a few seconds of it.
  ASSERT_FALSE(r.lines.empty());
  const std::string& sign = r.lines.back();
  // rfind with position 0 matches at the start of the line and nowhere else, so this is a prefix
  // test. The seconds are left out of it because they depend on how long the start and the script
  // took.
  ASSERT_EQ(sign.rfind("sign = \"day 1, can sign no, seconds to midnight ", 0), 0u) << sign;
  // The seconds follow the last space of the line. stoi stops at the closing quote behind them.
  const int left = std::stoi(sign.substr(sign.rfind(' ') + 1));
  // 43200 s are twelve hours. The script itself advances 5 s, and the margin of 30 leaves room for
  // the start-up and for single frames. The upper bound includes 43200 itself.
  EXPECT_GT(left, 43200 - 30);
  EXPECT_LE(left, 43200);
}

}  // namespace
}  // namespace lapyard
