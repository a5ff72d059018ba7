// The facilities window driven as a player drives it, through the script console: opened
// by the bottom panel's button and by a tap on the station, its tabs against the facility
// list, the waiting area's rows and their free-upgrade advert, the refits and their super
// upgrade, and the super manager and ultra mode bought on their pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/FacilityMgr.h"
#include "boosters/SuperManagerMgr.h"
#include "boosters/UltraMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "economy/BottomDataMgr.h"
#include "core/tuning/JsonMgr.h"
#include "economy/RefitMgr.h"
#include "economy/WaitingMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "ui/FacilitiesWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// Boots a fresh game for each test, joins a shared step script with the test's own commands, and
// runs the whole on that game through Booted::Run, which fails the test on a non-zero result code.
// The managers are singletons, so levels, flags or tuning set in C++ before the run are what the
// script then meets, and records can be read back after it. The step scripts come first, because
// the window's button and tabs depend on the steps reached. Game time is moved on by advance or
// RunSeconds, so slides, timers and announcements need one before they are checked.
constexpr const char* kWin = "FacilitiesWindow/Root/";
constexpr const char* kWait = "FacilitiesWindow/Root/part/stationRoot/content/";
// The row's name carries the refit's id, 1001, the same id that the refit commands take, so the
// path and those commands must change together.
constexpr const char* kRefit = "FacilitiesWindow/Root/part/refitRoot/content/refitting1001/";

// Ends the last line with a newline too, so that results can be joined with + and the next script
// still starts on a line of its own: {"a", "b"} gives "a\nb\n". Elements built from kWin and its
// like start with std::string because two C strings cannot be added.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The waiting area's step reached (car level 2) and its button slid in.
const std::string kWaitingArea = Lines({"set gold 1000", "upgrade 0 Car 2", "advance 6"});
// Grade 30 and the refits' step (car level 6), the new road of grade 30 announced and seen.
const std::string kRefitsReached = Lines({"set gold 1e9", "set grade 30", "upgrade 0 Car 6", "advance 6",
                                          "tap UnlockWindow/Root/btnSure", "advance 0.5"});
// The street lights bought once, and their announcement seen.
const std::string kRefitBought = Lines({"refit 0 1001", "advance 1", "tap UnlockWindow/Root/btnSure", "advance 0.5"});
// Every facility's step (the ultra page's, car level 13), and no gold left that the super
// manager could spend on a refit, whose announcement would close the window.
const std::string kEveryStep = Lines({"set gold 1e9", "upgrade 0 Car 13", "set gold 0"});

// Uses EXPECT in the constructor because gtest's ASSERT macros return from the function, which a
// constructor does not allow. A failed start is therefore reported, but the test runs on.
struct Booted {
  Booted() { EXPECT_TRUE(h.StartUp()); }
  // On failure prints both the failed expectations and the whole console output. The result goes
  // back to the caller, who may search its lines for what the get commands printed.
  ScriptRun Run(const std::string& script) {
    ScriptRun r = RunConsole(h, script);
    EXPECT_EQ(r.code, 0) << r.Failures() << ::testing::PrintToString(r.lines);
    return r;
  }
  // Dereferences the instance unchecked, so it is for use only after the test has had the window
  // opened.
  FacilitiesWindow& window() { return *FacilitiesWindow::Instance(); }
  GameHarness h;
};

// With a single facility reached the window uses its single layout: singleBG with a title and
// btnSingleClose in place of mulBG and btnClose. The window is closed and seen closed before the
// station is pressed, or the second open would prove nothing. That press goes by screen
// coordinates rather than a UI path, so it relies on where the harness's screen and camera put the
// station.
TEST(FacilitiesWindow, TheBottomButtonAndTheStationOpenTheWaitingAreaAloneWithoutTabs) {
  Booted b;
  // Car level 2 reaches the waiting area's step; its button slides in five seconds later.
  b.Run(kWaitingArea + Lines({
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      "expect window FacilitiesWindow open",
      std::string("expect ui ") + kWin + "mulBG hidden",
      std::string("expect ui ") + kWin + "closeRoot/btnClose hidden",
      std::string("expect ui ") + kWin + "singleBG/txtTitle text \"Waiting area\"",
      std::string("expect ui ") + kWin + "part/stationRoot shown",
      std::string("expect ui ") + kWin + "part/refitRoot hidden",
      std::string("expect ui ") + kWait + "wait0/txtDes text Queue",
      std::string("expect ui ") + kWait + "wait1/txtDes text Customers",
      std::string("tap ") + kWin + "closeRoot/btnSingleClose",
      "advance 1",
      "expect window FacilitiesWindow closed",
      // The station's shop asks for the same window.
      "set gold 1e6",
      "press 304 797",
      "release 304 797",
      "advance 1",
      "expect window FacilitiesWindow open",
      std::string("expect ui ") + kWait + "wait0/btnUpgrade/txtCost text \"$2.2K\"",
      std::string("expect ui ") + kWait + "wait1/btnUpgrade/txtCost text \"$2.6K\"",
  }));
}

// The gold covers both pages throughout, so what there is to buy cannot decide between them. The
// first open must therefore pick the refits because they are new, the second because they were
// shown last, and the third must follow the tap on itemPage0.
TEST(FacilitiesWindow, ANewlyRevealedPageIsChosenEvenWithSomethingElseToBuyThenThePageStays) {
  Booted b;
  b.Run(kRefitsReached + Lines({
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      std::string("expect ui ") + kWin + "mulBG shown",
      std::string("expect ui ") + kWin + "closeRoot/btnClose shown",
      std::string("expect ui ") + kWin + "closeRoot/btnSingleClose hidden",
      std::string("expect ui ") + kWin + "mulBG/pageRoot/itemPage1 text Decorations",
      std::string("expect ui ") + kWin + "mulBG/pageRoot/itemPage2 hidden",
      std::string("expect ui ") + kWin + "part/refitRoot shown",
      std::string("expect ui ") + kWin + "part/stationRoot hidden",
      std::string("tap ") + kWin + "closeRoot/btnClose",
      "advance 1",
      // Both can be bought: the page chosen before.
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      std::string("expect ui ") + kWin + "part/refitRoot shown",
      std::string("tap ") + kWin + "mulBG/pageRoot/itemPage0",
      std::string("expect ui ") + kWin + "part/stationRoot shown",
      std::string("expect ui ") + kWin + "part/refitRoot hidden",
      std::string("tap ") + kWin + "closeRoot/btnClose",
      "advance 1",
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      std::string("expect ui ") + kWin + "part/stationRoot shown",
  }));
  // The flag reads as still waiting to be revealed: the first open that shows the page's tab
  // clears it, and false means the tab has been seen.
  EXPECT_FALSE(FacilityMgr::Instance().GetFacilityInfo(FacilitiesType::Refit)->IsShow()) << "revealed for good";
}

// With only one of the two to buy, its page opens, whichever was chosen before.
struct ChoiceCase {
  const char* name;
  bool waitAtTop;  // else every refit at its top, super upgrade included
  // The tab tapped before closing, which is the page with nothing left to buy, so that the last
  // choice and the expected page disagree.
  const char* before;
  // The page root that must show on the next open, by its name under part.
  const char* shown;
};

class FacilitiesChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The first open reveals the refits and would pick them for being new, so the open under test is
// the second. For OnlyRefits the tap on itemPage0 leaves the waiting area chosen, yet the reopened
// window must show refitRoot.
TEST_P(FacilitiesChoice, OpensThePageWithSomethingToBuy) {
  const ChoiceCase& c = GetParam();
  Booted b;
  if (c.waitAtTop) {
    // The copy is const, but its two infos are reached through pointers, so the levels set here
    // are those of the real records.
    const WaitData d = WaitingMgr::Instance().GetWaitData(0);
    d.QueueInfo->SetDataLevel(d.QueueInfo->maxLevel);
    d.customersInfo->SetDataLevel(d.customersInfo->maxLevel);
  } else {
    // Taken by reference, since a copy would take the level and the super upgrade and leave the
    // record purchasable.
    for (RefitInfo& refit : RefitMgr::Instance().GetRefitInfoList(0)) {
      refit.SetCurLevel(refit.refRefit().MaxLevel);
      refit.SetIsSuperRefit(true);
    }
    // An announcement left open by the changes above would get the tap on btnSure that
    // kRefitsReached means for its own. The second that follows lets the closing finish.
    WindowMgr::Instance().CloseWindow("UnlockWindow");
    b.h.game->RunSeconds(1);
  }
  b.Run(kRefitsReached + Lines({
      "tap Root/BottomPanel/btnWait",  // the refits revealed
      "advance 1",
      std::string("tap ") + kWin + "mulBG/pageRoot/" + c.before,
      std::string("tap ") + kWin + "closeRoot/btnClose",
      "advance 1",
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      std::string("expect ui ") + kWin + "part/" + c.shown + " shown",
  }));
}

// The generator makes the case's name the end of the test's name, so it must be unique in the
// suite and hold only characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(OneToBuy, FacilitiesChoice,
                         ::testing::Values(ChoiceCase{"OnlyRefits", true, "itemPage0", "refitRoot"},
                                           ChoiceCase{"OnlyTheWaitingArea", false, "itemPage1", "stationRoot"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tabs follow the facility list by position; a list longer than the pages gets no tab
// for its extra rows, and a shorter one leaves the pages without a row hidden.
struct TabCase {
  const char* name;
  size_t rows;
  size_t tabs;
  // How many null complaints the window must log, one for each row beyond the four pages: 6 rows
  // give 2.
  int errors;
};

class FacilityTabs : public ::testing::TestWithParam<TabCase> {};

TEST_P(FacilityTabs, FollowTheFacilityListByPosition) {
  const TabCase& c = GetParam();
  Booted b;
  // A reference to the manager's own list, changed before the window opens. The window keeps
  // pointers to these rows, so adding or removing rows later could leave them dangling.
  std::vector<FacilityInfo>& list = FacilityMgr::Instance().FacilityInfoList();
  while (list.size() < c.rows) list.push_back(list.back());
  // Only ever shortens, because the loop above has already grown a short list with copies of its
  // last row: 4 rows become 6 there, while 2 rows are cut from 4 here. The fill value is never
  // used, but it spares FacilityInfo the default constructor that a plain resize would demand.
  list.resize(c.rows, list.front());
  // Starts after the boot and before the script, so that the count covers what opening the window
  // logs and nothing from the start-up.
  engine::LogCapture log;
  constexpr const char* kPages[] = {"stationRoot", "refitRoot", "managerRoot", "ultraRoot"};
  std::string script = kEveryStep + Lines({"advance 6", "tap Root/BottomPanel/btnWait", "advance 1"});
  // With one tab the single layout shows and there is nothing to tap, so the condition on c.tabs
  // skips the loop altogether. Two tabs give two rounds of one tap and four expectations.
  for (size_t i = 0; c.tabs > 1 && i < c.tabs; ++i) {
    script += std::string("tap ") + kWin + "mulBG/pageRoot/itemPage" + std::to_string(i) + "\n";
    // Checks all four pages after each tap, so that a page left showing under the new one fails as
    // well as a page that does not come.
    for (size_t p = 0; p < 4; ++p) {
      script += std::string("expect ui ") + kWin + "part/" + kPages[p] + (p == i ? " shown\n" : " hidden\n");
    }
  }
  script += std::string("expect ui ") + kWin + (c.tabs > 1 ? "mulBG shown\n" : "singleBG shown\n");
  b.Run(script);
  int nulls = 0;
  // Adds the comparison's result, 0 or 1, and matches the whole text, so rewording that log
  // message means changing it here too.
  for (const auto& line : log.Lines()) nulls += line.text == "facilityInfo or itemProxy is null!";
  EXPECT_EQ(nulls, c.errors);
  FacilitiesWindow& w = b.window();
  // Stops the test on a wrong count, since the loop below indexes the list by the expected one.
  ASSERT_EQ(w.itemViewList().size(), c.tabs);
  for (size_t i = 0; i < c.tabs; ++i) {
    // Compares addresses, not contents: in the long list the extra rows are copies of the last
    // one, and equal contents would not show which row a tab holds.
    EXPECT_EQ(w.itemViewList()[i]->CurFacilityInfo(), &list[i]) << i;
    EXPECT_EQ(w.itemViewList()[i]->itemProxy(), w.itemProxyList()[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, FacilityTabs,
                         ::testing::Values(TabCase{"AsShipped", 4, 4, 0}, TabCase{"MoreRowsThanPages", 6, 4, 2},
                                           TabCase{"TwoRows", 2, 2, 0}, TabCase{"OneRow", 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window stays open across the switch and no time is run afterwards, so the labels must change
// within SetCurLang itself and not on a later frame or at the next open.
TEST(FacilitiesWindow, ALanguageSwitchWhileItIsOpenChangesItsTabsRowsAndPages) {
  Booted b;
  BottomDataMgr::Instance().GetDatas(0).carData->SetDataLevel(13);  // every page revealed
  WindowMgr::Instance().OpenWindow<FacilitiesWindow>();
  b.h.game->RunSeconds(1);
  FacilitiesWindow& w = b.window();
  ASSERT_TRUE(w.hasOpen);
  ASSERT_TRUE(w.multiPage());
  const auto text = [&](std::string_view path) {
    const auto* label = w.gameObject().FindComponent<engine::Label>(path);
    return label ? label->text() : std::string("<none>");
  };
  EXPECT_EQ(text("Root/mulBG/pageRoot/itemPage0/txtTitle"), "Waiting area");
  SettingsMgr::Instance().SetCurLang(Language::German);
  EXPECT_EQ(text("Root/mulBG/pageRoot/itemPage0/txtTitle"), "Wartebereich");
  EXPECT_EQ(text("Root/part/stationRoot/content/wait0/txtDes"), "Warteschlange");
  EXPECT_EQ(text("Root/part/stationRoot/content/wait1/txtDes"), "Kunden");
  EXPECT_EQ(text("Root/part/refitRoot/content/refitting1001/txtDes"),
            RefLanguage::GetValue(RefitMgr::Instance().GetRefitInfoList(0)[0].refRefit().Des));
  EXPECT_EQ(text("Root/part/managerRoot/btnDiamond/free"), "Gratis");
  // Compares only the beginning, as long as the translated phrase, because the description goes on
  // after it.
  EXPECT_EQ(text("Root/part/ultraRoot/txtDes").substr(0, RefLanguage::GetValue("Flight reward").size()),
            RefLanguage::GetValue("Flight reward"));
  // Without this, a lookup that handed back its own key would let the comparison above pass on
  // untranslated text.
  EXPECT_NE(RefLanguage::GetValue("Flight reward"), "Flight reward") << "a German text to look for";
}

// The gold is chosen to buy one of the two: Queue costs about 2.2K and Customers about 2.6K, so
// 4500 leaves about 2300, too little for Customers. The waits of 0.9 and 0.2 seconds then fall on
// either side of the one-second delay, at 0.9 and 1.1.
TEST(FacilitiesWindow, AWaitingStatisticBoughtByTapThenItsFreeUpgradeAdvertASecondAfterItIsOutOfReach) {
  Booted b;
  const ScriptRun r = b.Run(kWaitingArea + Lines({
      "set gold 4500",
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      std::string("expect ui ") + kWait + "wait0/btnUpgrade pressable",
      std::string("expect ui ") + kWait + "wait0/btnAd hidden",
      std::string("tap ") + kWait + "wait0/btnUpgrade",
      "expect level 0 Queue 1",
      std::string("get ui ") + kWait + "wait0/txtValue",
      // Now short of both: the buttons stay, grey, for a second, then the adverts come.
      std::string("expect ui ") + kWait + "wait1/btnUpgrade \"not pressable\"",
      "advance 0.9",
      std::string("expect ui ") + kWait + "wait1/btnAd hidden",
      "advance 0.2",
      std::string("expect ui ") + kWait + "wait1/btnUpgrade hidden",
      std::string("expect ui ") + kWait + "wait1/btnAd pressable",
      "ads watch",
      std::string("tap ") + kWait + "wait1/btnAd",
      "get gold",
      "advance 6",
      "expect level 0 Customers 1",
      "get gold",
      // Gold enough again: the upgrade button is back at once.
      "set gold 1e6",
      std::string("expect ui ") + kWait + "wait1/btnUpgrade pressable",
      std::string("expect ui ") + kWait + "wait1/btnAd hidden",
  }));
  // One console line holds the label's visibility, text and pressability, so this checks all three
  // together, with the text as it stands after the first level.
  EXPECT_TRUE(r.Has("ui FacilitiesWindow/Root/part/stationRoot/content/wait0/txtValue = shown \"More people x5\" "
                    "not pressable"))
      << ::testing::PrintToString(r.lines);
  std::vector<std::string> golds;
  for (const std::string& l : r.lines) {
    // A match found at position 0 means the line starts with the prefix. This picks out the two
    // get gold answers, one just after the advert is tapped and one after its upgrade has arrived.
    if (l.rfind("gold = ", 0) == 0) golds.push_back(l);
  }
  // Both answers must be there before they are indexed. Income from elsewhere during the six
  // seconds between them could also break the equality below.
  ASSERT_EQ(golds.size(), 2u);
  EXPECT_EQ(golds[0], golds[1]) << "the advert's upgrade is free";
}

// Three seconds are well past the delay before adverts appear. The Customers row is the control:
// its advert does come in that time, so the hidden one on Queue is due to its top level and not to
// a short wait.
TEST(FacilitiesWindow, AStatisticAtItsTopLevelNeverOffersTheAdvert) {
  Booted b;
  const WaitData d = WaitingMgr::Instance().GetWaitData(0);
  d.QueueInfo->SetDataLevel(d.QueueInfo->maxLevel);
  b.Run(kWaitingArea + Lines({
      "set gold 0",
      "tap Root/BottomPanel/btnWait",
      "advance 3",
      std::string("expect ui ") + kWait + "wait0/btnAd hidden",
      std::string("expect ui ") + kWait + "wait0/btnUpgrade \"not pressable\"",
      std::string("expect ui ") + kWait + "wait1/btnAd pressable",
  }));
}

// The purchase is checked straight after the tap, before any time passes, while the closing and
// the announcement get a second. The announcement has to be dismissed before the bottom button can
// be tapped again.
TEST(FacilitiesWindow, ARefitBoughtByTapClosesTheWindowForItsAnnouncement) {
  Booted b;
  b.Run(kRefitsReached + Lines({
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      std::string("expect ui ") + kRefit + "txtDes text \"Street lights\"",
      std::string("expect ui ") + kRefit + "btnUpgrade pressable",
      std::string("expect ui ") + kRefit + "btnAD hidden",
      std::string("expect ui ") + kRefit + "btnUpgradeMini hidden",
      std::string("tap ") + kRefit + "btnUpgrade",
      "expect refit 0 1001 1",
      "advance 1",
      "expect window FacilitiesWindow closed",
      "expect window UnlockWindow open",
      "tap UnlockWindow/Root/btnSure",
      "advance 1",
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      // Bought once, its super upgrade is on offer beside the small upgrade button.
      std::string("expect ui ") + kRefit + "btnUpgrade hidden",
      std::string("expect ui ") + kRefit + "btnUpgradeMini pressable",
      std::string("expect ui ") + kRefit + "btnAD pressable",
      std::string("expect ui ") + kRefit + "imgArrow hidden",
      std::string("tap ") + kRefit + "btnUpgradeMini",
      "expect refit 0 1001 2",
  }));
}

// The outcome of an advert is set by ads skip or ads watch before the tap that starts it. Both
// outcomes are tried on the same open window, so the skipped one must leave btnCollect usable for
// the next attempt.
TEST(FacilitiesWindow, TheSuperUpgradeByAdvertGrantsTheRefitAndClosesBothWindows) {
  Booted b;
  b.Run(kRefitsReached + kRefitBought + Lines({
      "ads loading",
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      std::string("tap ") + kRefit + "btnAD",
      "advance 0.5",
      "expect window RefitUpgradeWindow open",
      "expect ui RefitUpgradeWindow/Root/img/txtResult shown",
      "expect ui RefitUpgradeWindow/Root/btnCollect \"not pressable\"",  // no advert loaded yet
      "advance 2",
      "expect ui RefitUpgradeWindow/Root/btnCollect pressable",
      "ads skip",
      "tap RefitUpgradeWindow/Root/btnCollect",
      "advance 4",
      "expect window RefitUpgradeWindow open",  // skipped: nothing granted, nothing closed
      "expect window FacilitiesWindow open",
      "ads watch",
      "tap RefitUpgradeWindow/Root/btnCollect",
      "advance 6",
      "expect window RefitUpgradeWindow closed",
      "expect window FacilitiesWindow closed",
      "expect window UnlockWindow open",
  }));
  // Read from the record because the windows are closed by now, and the open UnlockWindow alone
  // would not tell a super upgrade from an ordinary one.
  EXPECT_TRUE(RefitMgr::Instance().GetRefitInfoList(0)[0].IsSuperRefit());
}

TEST(FacilitiesWindow, TheRefitUpgradeWindowsCloseTakesTheFacilitiesWindowWithIt) {
  Booted b;
  b.Run(kRefitsReached + kRefitBought + Lines({
      "tap Root/BottomPanel/btnWait", "advance 1", std::string("tap ") + kRefit + "btnAD", "advance 1",
      "tap RefitUpgradeWindow/Root/btnClose", "advance 1", "expect window RefitUpgradeWindow closed",
      "expect window FacilitiesWindow closed",
  }));
  // Closing the offer must not grant it, even though both windows close just as they do after a
  // watched advert.
  EXPECT_FALSE(RefitMgr::Instance().GetRefitInfoList(0)[0].IsSuperRefit());
}

// The timed modes' pages: the first purchase free, then the diamond price; the time left
// running while the mode plays.
struct ModeCase {
  const char* name;
  const char* tab;
  const char* page;
  // Path of the label with the time left, relative to the page, since the two pages nest it under
  // different images.
  const char* time;
  // The mode's name in the console's expect command, which gives its remaining time in seconds.
  const char* get;
  // Kept as text because it is compared with the label as it stands; the test parses it where it
  // needs the number.
  const char* price;
};

class ModePage : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModePage, IsBoughtFreeThenForDiamonds) {
  const ModeCase& c = GetParam();
  Booted b;
  const std::string page = std::string(kWin) + "part/" + c.page + "/";
  // Enough for exactly one paid purchase. For Manager the start is 150: the free purchase leaves
  // 150, the paid one leaves 50, and 50 is below the price of 100, so the button locks. Ultra goes
  // from 250 to 50 in the same way.
  const std::string start = std::to_string(std::stoi(c.price) + 50);
  // No gold and an order running: the super manager finds nothing to buy and no order to
  // take, whose announcement or window would stand over the page.
  const ScriptRun r = b.Run(kEveryStep + Lines({
      "set diamond " + start,
      "order select 3",
      "advance 6",
      "tap OrderWindow/Root/btnClose",
      "advance 0.5",
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      std::string("tap ") + kWin + "mulBG/pageRoot/" + c.tab,
      "expect ui " + page + "btnDiamond/free text Free",
      "expect ui " + page + "btnDiamond/cost hidden",
      "expect ui " + page + "txtTip text \"Add time 60 s\"",
      "expect ui " + page + c.time + " text 00:00:00",
      "tap " + page + "btnDiamond",
      std::string("expect ") + c.get + " 60",
      "expect diamond " + start,
      "expect ui " + page + "btnDiamond/free hidden",
      "expect ui " + page + "btnDiamond/cost/txtDiamond text " + c.price,
      "expect ui " + page + "txtTip text \"Add time 120 s\"",
      "tap " + page + "btnDiamond",
      std::string("expect ") + c.get + " 180",
      "expect diamond 50",
      // Too few diamonds for another: the button is locked.
      "expect ui " + page + "btnDiamond \"not pressable\"",
      // The time left runs down while the mode plays.
      "advance 10",
      "expect ui " + page + c.time + " text 00:02:50",
  }));
}

INSTANTIATE_TEST_SUITE_P(Modes, ModePage,
                         ::testing::Values(ModeCase{"Manager", "itemPage2", "managerRoot", "imgTimeBG/txtTime",
                                                    "manager", "100"},
                                           ModeCase{"Ultra", "itemPage3", "ultraRoot", "imgTime/txtTime", "ultra",
                                                    "200"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tuning is loaded before the script reaches the facilities' steps, because a page that has
// been revealed keeps its tab even if its mode is switched off afterwards.
TEST(FacilitiesWindow, AModeTheTuningSwitchesOffIsNotForSaleAndItsPageSaysWhatTheTuningLeaves) {
  Booted b;
  test::TempDir dir;
  test::WriteFile(dir / "tuning.json", R"({"ultra_enable": false, "saboteur_enable": true, "order_enable": false})");
  ASSERT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
  // Sent by hand after the direct LoadFile, to tell the listeners that new tuning values are in
  // place.
  Send::SendMsg(SendType::JsonFinish);
  b.Run(kEveryStep + Lines({
      "set diamond 1000",
      "advance 6",
      "tap Root/BottomPanel/btnWait",
      "advance 1",
      // Ultra is never revealed while it is off.
      std::string("expect ui ") + kWin + "mulBG/pageRoot/itemPage3 hidden",
      std::string("tap ") + kWin + "mulBG/pageRoot/itemPage2",
      std::string("expect ui ") + kWin + "part/managerRoot/btnDiamond pressable",
  }));
  // Read from the label in C++ because the text spans several lines, while a script holds one
  // command per line.
  const std::string des = FacilitiesWindow::Instance()
                              ->gameObject()
                              .FindComponent<engine::Label>("Root/part/managerRoot/txtDes")
                              ->text();
  // Compares the whole text, so a line for the orders, which the tuning turns off, would fail it,
  // and so would a lost line for the thieves, which it leaves on.
  EXPECT_EQ(des, "Automatic upgrade and purchase\nAutomatic click to speed up\nAutomatic defense against thieves\n"
                 "Automatically click free flight rewards");
}

TEST(FacilitiesWindow, ARevealedModeSwitchedOffLaterKeepsItsTabButIsNotForSale) {
  Booted b;
  // The script only reaches car level 2, so the tab of this page can come from nothing but this
  // flag.
  FacilityMgr::Instance().GetFacilityInfo(FacilitiesType::Manager)->SetIsShow(false);  // revealed at an earlier open
  test::TempDir dir;
  test::WriteFile(dir / "tuning.json", R"({"super_manager_enable": false})");
  ASSERT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
  Send::SendMsg(SendType::JsonFinish);
  // With 1000 diamonds and the first purchase still marked free, the price cannot be what locks
  // the button, which leaves the tuning. The closing check on manager 0 shows that no time was
  // granted.
  b.Run(kWaitingArea + Lines({"set diamond 1000", "tap Root/BottomPanel/btnWait", "advance 1",
               std::string("tap ") + kWin + "mulBG/pageRoot/itemPage2",
               std::string("expect ui ") + kWin + "part/managerRoot/btnDiamond \"not pressable\"",
               std::string("expect ui ") + kWin + "part/managerRoot/btnDiamond/free shown", "expect manager 0"}));
}

// Closes the window in two ways, by its button and by a refit purchase that makes room for the
// announcement. The recorder starts before the first open, so that no message is missed.
TEST(FacilitiesWindow, PostsItsOpenAndCloseOnEveryWayOfClosing) {
  Booted b;
  testing::Recorder rec;
  rec.Hear({SendType::OpenWaitWin, SendType::CloseWaitWin});
  b.Run(kRefitsReached + Lines({"tap Root/BottomPanel/btnWait",
               "advance 1", std::string("tap ") + kWin + "closeRoot/btnClose", "advance 1",
               "tap Root/BottomPanel/btnWait", "advance 1", std::string("tap ") + kRefit + "btnUpgrade", "advance 1",
               "expect window FacilitiesWindow closed"}));
  // The exact sequence also rules out a message posted twice for one open or close. The recorder
  // hears only these two kinds, so other traffic on the bus does not disturb the comparison.
  EXPECT_EQ(rec.With("msg"), (std::vector<std::string>{"msg OpenWaitWin", "msg CloseWaitWin", "msg OpenWaitWin",
                                                         "msg CloseWaitWin"}));
}

}  // namespace
}  // namespace lapyard
