// The new-skin button and the skin windows driven by the script console as a player drives
// them: the button's countdown and pulse, the way into the skin window and back, its three
// ways to a skin with their refusals, the presentation of a first-owned car, the one-time
// window of what a new car adds, the tip when skins outnumber cars, and the wait for a
// showroom's delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/SkinLinks.h"
#include "boosters/SkinMgr.h"
#include "core/bus/Send.h"
#include "economy/BottomDataMgr.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"
#include "station/CarLinks.h"
#include "station/CarMgr.h"
#include "station/PlayerMgr.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "ui/MainWindow.h"
#include "ui/NewSkinProxy.h"
#include "ui/ShowCarWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// A player who has reached the new-skin button's step.
struct SkinPlayer {
  // coolDown: the free skin's wait left by the last session.
  explicit SkinPlayer(AdMode ads = AdMode::Ready, float coolDown = 0) {
    // These values go into the store before StartUp, so the game finds them as an earlier
    // session's save.
    h.store.mem.SetInt("TeachCar", 1);
    h.store.mem.SetInt("TeachSkin", 1);
    // With 0 the free skin is ready at once; with 300 the button starts its countdown at 00:05:00.
    h.store.mem.SetFloat(std::string(SkinMgr::GET_NEW_SKIN_TIME), coolDown);
    // A constructor cannot use ASSERT, which returns from the function, so a failed start-up is
    // recorded and the test goes on.
    EXPECT_TRUE(h.StartUp());
    SimAdNetwork::Instance().SetMode(ads);
  }
  // Call it once for each player: the console's script ends the game, so everything that needs
  // time to pass belongs in a single script. Checks on live objects may still follow it.
  ScriptRun Run(const std::string& script) {
    ScriptRun r = RunConsole(h, script);
    EXPECT_EQ(r.code, 0) << r.Failures() << ::testing::PrintToString(r.lines);
    return r;
  }
  // Looked up afresh on each call and not kept, since the main window closes and opens again on
  // the way to the skins. Null when there is no main window, no such object or no proxy on it.
  static NewSkinProxy* Button() {
    MainWindow* main = MainWindow::Instance();
    engine::GameObject* o = main ? main->gameObject().Find("Root/TopPanel/btnNewCar") : nullptr;
    return o ? o->GetComponent<NewSkinProxy>() : nullptr;
  }
  // An empty name stands for no clip playing, but also for a missing button or animator, so the
  // tests check pulsing() beside it.
  static std::string ButtonClip() {
    const NewSkinProxy* b = Button();
    const engine::Animator* a = b ? b->gameObject().GetComponent<engine::Animator>() : nullptr;
    return a && a->current() ? a->current()->name : "";
  }
  // Lives as long as the player, so a test can read windows and managers after Run has returned.
  GameHarness h;
};

TEST(SkinWindowsScript, AReadyFreeSkinMakesTheButtonPulseWithItsInvitation) {
  SkinPlayer p;
  ASSERT_NE(SkinPlayer::Button(), nullptr);
  EXPECT_TRUE(SkinPlayer::Button()->pulsing());
  EXPECT_EQ(SkinPlayer::ButtonClip(), "show");
  const ScriptRun r = p.Run("get ui Root/TopPanel/btnNewCar/txtTime\n");
  EXPECT_TRUE(r.Has("ui Root/TopPanel/btnNewCar/txtTime = shown \"Get a new car\" not pressable"));
}

// The wait starts at 300 s and reads 00:05:00, then 00:04:59 after 1.05 s. The posted 700 is more
// than the 299 s or so still to go, so the invitation must be back at the very next read, with no
// time advanced between.
TEST(SkinWindowsScript, WhileTheCoolDownRunsTheButtonCountsDownStillAndPulsesAgainOnceReady) {
  SkinPlayer p(AdMode::Ready, 300);
  EXPECT_FALSE(SkinPlayer::Button()->pulsing());
  EXPECT_EQ(SkinPlayer::ButtonClip(), "");
  const ScriptRun r = p.Run(
      "get ui Root/TopPanel/btnNewCar/txtTime\n"
      "advance 1.05\n"
      "get ui Root/TopPanel/btnNewCar/txtTime\n"
      "post RefreshOfflineTime l:700\n"
      "get ui Root/TopPanel/btnNewCar/txtTime\n");
  EXPECT_TRUE(r.Has("ui Root/TopPanel/btnNewCar/txtTime = shown \"00:05:00\" not pressable"));
  EXPECT_TRUE(r.Has("ui Root/TopPanel/btnNewCar/txtTime = shown \"00:04:59\" not pressable"))
      << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(r.Has("ui Root/TopPanel/btnNewCar/txtTime = shown \"Get a new car\" not pressable"));
  EXPECT_TRUE(SkinPlayer::Button()->pulsing());
  EXPECT_EQ(SkinPlayer::ButtonClip(), "show");
}

TEST(SkinWindowsScript, FromTheButtonToAFreeSkinAnAdvertSkinAndBackToTheStation) {
  // In Watch mode the advert takes time, so the second tap must grant nothing until the script has
  // advanced.
  SkinPlayer p(AdMode::Watch);
  const ScriptRun r = p.Run(
      "tap Root/TopPanel/btnNewCar\n"
      "expect window MainWindow closed\n"
      "expect window SkinWindow open\n"
      "get ui SkinWindow/Root/btnRoot/btnNewCar\n"
      "get ui SkinWindow/Root/btnRoot/btnNewCar/hand\n"
      "get ui SkinWindow/Root/txtTip\n"
      "get ui SkinWindow/Root/btnRoot/btnDiamond\n"
      "tap SkinWindow/Root/btnRoot/btnNewCar\n"
      "expect window ShowCarWindow open\n"
      "expect skin 14 1\n"
      "get skins\n"
      "advance 0.5\n"
      "tap ShowCarWindow/Root/btnSure\n"
      "advance 0.5\n"
      "expect window ShowCarWindow closed\n"
      "get ui SkinWindow/Root/btnRoot/btnNewCar/Cold/txtTime\n"
      "get ui SkinWindow/Root/txtTip\n"
      "get ui SkinWindow/Root/btnRoot/btnNewCar/hand\n"
      "tap SkinWindow/Root/btnRoot/btnNewCar\n"
      "expect skin 14 1\n"
      "get skins\n"
      "advance 40\n"
      "get skins\n"
      // A first-owned skin: presented again.
      "expect window ShowCarWindow open\n"
      "tap ShowCarWindow/Root/btnSure\n"
      "advance 0.5\n"
      // Back: the station again, and the first new skin's window over it; the cars take
      // their skins when it closes.
      "tap SkinWindow/Root/btnBack\n"
      "advance 0.5\n"
      "expect window SkinWindow closed\n"
      "expect window MainWindow open\n"
      "expect window NewCarWindow open\n"
      "get ui NewCarWindow/Root/img/gold/txtDes\n"
      "tap NewCarWindow/Root/btnSure\n"
      "advance 0.5\n"
      "expect window NewCarWindow closed\n"
      // The one-time window does not come again.
      "tap Root/TopPanel/btnNewCar\n"
      "tap SkinWindow/Root/btnBack\n"
      "advance 0.5\n"
      "expect window NewCarWindow closed\n"
      "expect window MainWindow open\n");
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnRoot/btnNewCar = shown \"Get a new car\" pressable"));
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnRoot/btnNewCar/hand = shown \"\" not pressable")) << "a new player";
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/txtTip = hidden"));
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnRoot/btnDiamond = hidden")) << "the first world has fewer than 9 cars";
  // The window is closed by now but still tells what it showed last, which must be the advert's
  // skin. Its index is asked of SkinMgr, as only the first reward is known beforehand to be skin
  // 14.
  EXPECT_EQ(ShowCarWindow::Instance()->shown(),
            "CarPos_" + std::to_string(SkinMgr::Instance().TempSkinInfo()->SkinIndex()) + "(Clone)");
  // The wait is 600 s, and two advances of half a second have passed since the free skin was
  // taken.
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnRoot/btnNewCar/Cold/txtTime = shown \"00:09:59\" not pressable"));
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/txtTip = shown \"Free next time\" not pressable"));
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnRoot/btnNewCar/hand = hidden"));
  // The advert's skin came after the advert, and left the cool-down to play.
  EXPECT_TRUE(r.Has("skins = \"1 owned, next free in 600 s\"")) << ::testing::PrintToString(r.lines);
  // Read just after the advert's tap: still one skin, so the tap alone grants nothing.
  EXPECT_TRUE(r.Has("skins = \"1 owned, next free in 599 s\""));
  // Had the advert's skin started the wait again, this would read close to 600.
  EXPECT_TRUE(r.Has("skins = \"2 owned, next free in 560 s\""));
  EXPECT_TRUE(r.Has("ui NewCarWindow/Root/img/gold/txtDes = shown \"New cars can get 10% more coins\" not pressable"));
  EXPECT_EQ(PlayerMgr::Instance().CurOperationState(), OperationState::MainScene);
  const CarInfo* first = CarMgr::Instance().GetCarInfoList(0)->front();
  // Asserted, because the next line relies on the car having a skin assigned.
  ASSERT_TRUE(first->IsNewSkin);
  EXPECT_EQ(CarLinks::Get().SkinIndex(first->NewSkinInfo), SkinMgr::Instance().GetUnlockNewSkinList()[0]->SkinIndex());
}

// The cool-down's advert button by what the adverts allow.
struct AdButtonCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  AdMode mode;
  // Whether the removal of all adverts is owned.
  bool plus;
  // Advert rewards for a new skin already counted today.
  int usedToday;
  // The end of the button's printed line. It follows the closing quote and a space directly, so
  // "pressable" cannot match a line that says "not pressable".
  const char* look;
  // Whether the advert badge is expected to show; the check below looks for its hidden line and so
  // compares with the opposite.
  bool badge;
};

class SkinAdButtonTest : public ::testing::TestWithParam<AdButtonCase> {};

TEST_P(SkinAdButtonTest, IsPressableOnlyWithAnAdvertWithinTheDaysCap) {
  const AdButtonCase& c = GetParam();
  SkinPlayer p(c.mode);
  if (c.plus) VexaAdManager::Instance().RemoveAD(RemoveADType::Plus);
  VexaAdManager::Instance().AddRewardPlusCount(AdType::NewSkin, c.usedToday);
  // The free skin is taken first to start the cool-down. Without it the button would offer the
  // free skin, and the adverts would not decide anything.
  const ScriptRun r = p.Run(
      "skin get free\n"
      "tap Root/TopPanel/btnNewCar\n"
      "get ui SkinWindow/Root/btnRoot/btnNewCar\n"
      "get ui SkinWindow/Root/btnRoot/btnNewCar/Cold/imgAD\n");
  EXPECT_TRUE(r.Has(std::string("ui SkinWindow/Root/btnRoot/btnNewCar = shown \"Get a new car\" ") + c.look))
      << ::testing::PrintToString(r.lines);
  EXPECT_EQ(r.Has("ui SkinWindow/Root/btnRoot/btnNewCar/Cold/imgAD = hidden"), !c.badge);
}

// The modes of the last two cases are picked to single out one cause. With the adverts removed the
// network is left Loading, so the button cannot owe its state to a loaded advert; with ten used it
// is Ready, so only the day's count can explain the refusal.
INSTANTIATE_TEST_SUITE_P(
    SkinWindowsScript, SkinAdButtonTest,
    ::testing::Values(AdButtonCase{"AdvertReady", AdMode::Ready, false, 0, "pressable", true},
                      AdButtonCase{"NoAdvertLoaded", AdMode::Loading, false, 0, "not pressable", true},
                      AdButtonCase{"AllAdvertsRemoved", AdMode::Loading, true, 0, "pressable", false},
                      AdButtonCase{"AllRemovedAndTheDaysTenUsed", AdMode::Ready, true, 10, "not pressable", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SkinWindowsScript, TheDiamondButtonComesWithNineCarsAndSellsOnlyForFifty) {
  SkinPlayer p;
  // Free upgrades bring the first world to the nine cars that the button waits for.
  while (BottomDataMgr::Instance().GetDatas(0).carData->GetAttribute() < 9) {
    BottomDataMgr::Instance().GetDatas(0).carData->FreeUpgrade();
  }
  // At 49 diamonds the tap buys nothing. At 50 it takes them all and gives skin 14, and the free
  // skin stays ready at 0 s, so a bought skin does not start the cool-down.
  const ScriptRun r = p.Run(
      "set diamond 49\n"
      "tap Root/TopPanel/btnNewCar\n"
      "get ui SkinWindow/Root/btnRoot/btnDiamond\n"
      "tap SkinWindow/Root/btnRoot/btnDiamond\n"
      "expect skins \"0 owned, next free in 0 s\"\n"
      "set diamond 50\n"
      "tap SkinWindow/Root/btnRoot/btnDiamond\n"
      "expect diamond 0\n"
      "expect skin 14 1\n"
      "expect skins \"1 owned, next free in 0 s\"\n");
  // This was read at 49 diamonds: the button stays pressable when the player is short, and the
  // refusal comes on the tap.
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnRoot/btnDiamond = shown \"50\" pressable"));
}

TEST(SkinWindowsScript, WithAShowroomTheButtonsWaitForTheDeliveryToEnd) {
  SkinPlayer p;
  // Set before the skin window opens. The script posts ShowNewCarAnimOver itself, so it decides
  // when the wait ends.
  SkinLinks::Get().showroomPresent = [] { return true; };
  const ScriptRun r = p.Run(
      "tap Root/TopPanel/btnNewCar\n"
      "tap SkinWindow/Root/btnRoot/btnNewCar\n"
      "get ui SkinWindow/Root/btnRoot/btnNewCar\n"
      "get ui SkinWindow/Root/btnBack\n"
      "expect window ShowCarWindow closed\n"
      "post ShowNewCarAnimOver\n"
      "advance 0.3\n"
      "get ui SkinWindow/Root/btnBack\n"
      "get ui SkinWindow/Root/btnRoot/btnNewCar\n");
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnRoot/btnNewCar = hidden"));
  // The back button is read twice, before and after the message, and both lines must be there:
  // locked in this one, free in the next.
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnBack = shown \"\" not pressable"));
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnBack = shown \"\" pressable")) << ::testing::PrintToString(r.lines);
  // The free skin is spent by now, so the button is pressable again thanks to the advert that the
  // default Ready mode offers.
  EXPECT_TRUE(r.Has("ui SkinWindow/Root/btnRoot/btnNewCar = shown \"Get a new car\" pressable"));
}

TEST(SkinWindowsScript, LeavingTheSkinWindowAnyWayBringsTheStationBack) {
  SkinPlayer p;
  // Pressed directly and not by a script, since a script would end the game before the window
  // could be closed from here.
  SkinPlayer::Button()->gameObject().GetComponent<engine::Button>()->Click();
  ASSERT_TRUE(WindowMgr::Instance().IsOpen("SkinWindow"));
  // Asserted, because the last check would hold without any change if the skin scene had never
  // been entered.
  ASSERT_EQ(PlayerMgr::Instance().CurOperationState(), OperationState::SkinScene);
  // The back button is passed over on purpose: the return to the station has to come from the
  // window's closing, whoever closes it.
  WindowMgr::Instance().CloseWindow("SkinWindow");
  EXPECT_EQ(PlayerMgr::Instance().CurOperationState(), OperationState::MainScene);
}

TEST(SkinWindowsScript, TheTipComesWhenSkinsOutnumberTheCarsAndItsButtonClosesIt) {
  SkinPlayer p;
  const ScriptRun r = p.Run(
      "post AddSignSkin i:3 i:1\n"
      "post AddSignSkin i:4 i:1\n"
      "get cars 0\n"
      "post ResetSkinCamera\n"
      "expect window SkinTipWindow open\n"
      "advance 0.5\n"
      "get ui SkinTipWindow/Root/txtDes\n"
      "tap SkinTipWindow/Root/btnSure\n"
      "advance 0.5\n"
      "expect window SkinTipWindow closed\n");
  // Confirms the ground for the tip: two skins were added against a single car.
  EXPECT_TRUE(r.Has("cars 0 = 1"));
  EXPECT_TRUE(r.Has("ui SkinTipWindow/Root/txtDes = shown \"Hey Boss! It's time to upgrade more cars.\" not pressable"));
}

}  // namespace
}  // namespace lapyard
