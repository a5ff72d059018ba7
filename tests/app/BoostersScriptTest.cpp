// The booster widgets and their windows, driven as a player drives them through the script
// console: `tap` on the offer, the boost button, the flyer and the windows' buttons, `get
// ui` / `expect ui` to read them, and `get bonus` for what was granted. How the adverts
// behave is set on the simulated network, as `--ads` sets it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "economy/BottomDataMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/ScreenLinks.h"
#include "economy/TeachMgr.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "ui/BonusWindow.h"
#include "ui/BoostPanelProxy.h"
#include "ui/FlyBonusProxy.h"
#include "ui/FlyConfirmWindow.h"
#include "ui/FlyWindow.h"
#include "ui/MainWindow.h"
#include "ui/RewardTipWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// Plays frames of a started game and checks what the offer, the boost button, the flyer and their
// windows show and pay. The fixture starts the game with adverts that count as watched until a
// test sets another mode, and its helpers make a tutorial step or an offer due. Manager and advert
// state is set before the frame or script that reacts to it, and a script's printed lines carry
// results back to the test. The parameterised suites run one script over several advert outcomes
// or offer types. The two flyer tests at the end check plain calculations and start no game.
constexpr const char* kOffer = "Root/TopPanel/Bonus/itemView";
constexpr const char* kFlyer = "Root/BottomPanel/btnFlyBonus";

// GoogleTest builds a new fixture object for each test, so no test sees the boosts, flags or open
// windows another one left in its harness.
class Boosters : public ::testing::Test {
 protected:
  void SetUp() override {
    h.store.mem.SetInt("TeachCar", 1);  // past the first tap: nothing dims the HUD
    ASSERT_TRUE(h.StartUp());
    // The default for the tests below; those about skipped or failed adverts set their own mode
    // before the tap that asks for one.
    SimAdNetwork::Instance().SetMode(AdMode::Watch);
  }

  // The tutorial step is due: the Car level it needs and its time counted.
  static void Due(int index) {
    // Levels the car without paying until the step's level condition holds. The loop has no other
    // way out, so the step must be one that car levels can satisfy.
    TeachInfo& step = TeachMgr::Instance().GetTeachInfo(index);
    while (!step.IsEnoguhLevel()) BottomDataMgr::Instance().GetDatas(0).carData->FreeUpgrade();
    // The step also waits for a time to pass; setting the counted time to the full wait saves
    // playing it.
    step.SetCurTime(step.teach_Time);
  }
  // The manager's next offer comes with the next frame.
  static void OfferNow() {
    // Both halves are needed: offers wait for this tutorial step, and a zero curShowTime makes the
    // next one due. Whatever shapes the offer, such as the free flag or the rotation index, has to
    // be set before the next frame.
    Due(TeachMgr::TEACH_BONUS);
    BonusMgr::Instance().curShowTime = 0;
  }

  // One script a test: its end quits the game, as a script run does.
  ScriptRun Run(const std::string& script) { return RunConsole(h, script); }
  // Play before the script, for what the test reads of the widgets on the way.
  void Play(float seconds) {
    // Plays at 60 frames a second and rounds to the nearest frame. 2.1f lies slightly under 2.1,
    // so its product with 60 can fall just below 126; without the added half the cast would then
    // drop a frame.
    for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) h.game->Frame();
  }
  // Paths start below the main window's own object. Inactive objects are found too, which the
  // tests rely on when they read a hidden button or flyer.
  static engine::GameObject* Find(const char* path) { return MainWindow::Instance()->gameObject().Find(path); }
  template <class T>
  static T* Get(const char* path) {
    // Gives null both for a missing object and for a missing component. The tests use the result
    // unchecked, so a renamed template path ends in a crash and not in a failed check.
    engine::GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  GameHarness h;
};

// The first offer is the free speed bonus; later ones need an advert, whose outcome decides.
struct OfferCase {
  // Also becomes the test's name suffix, so it may hold only letters, digits and underscores and
  // must differ from the suite's other names.
  const char* name;
  bool freeTaken;  // the first, free offer was had before
  bool removeAds;  // every advert removed
  AdMode ads;
  bool badge;       // the advert badge on the offer
  // Compared within one second. 22 is 30 s less the 8 s played after a tap that grants at once; 28
  // means the bonus began only about 2 s before the reading, when the advert had ended.
  float speedLeft;  // seconds of the speed bonus after the tap and the advert
  bool offerStays;  // still on screen to be taken again
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages,
// where it would otherwise dump the struct's raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfferTaps : public Boosters, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTaps, TheTapGrantsThroughTheAdvertOnlyWhenItIsWatched) {
  const OfferCase& c = GetParam();
  // With the free offer marked as taken, the next one has to go through an advert, unless adverts
  // are removed.
  if (c.freeTaken) BonusMgr::Instance().SetHasFree(BonusMgr::FREE_BONUS_KEY, true);
  if (c.removeAds) VexaAdManager::Instance().SetRemoveADPlus(true);
  SimAdNetwork::Instance().SetMode(c.ads);
  // Must come before OfferNow's frame is played, as the manager picks the offer from this index.
  BonusMgr::Instance().SetBonusIndex(0);  // the rotation's speed offer
  OfferNow();
  const std::string badge = c.badge ? "shown" : "hidden";
  const std::string caption = c.badge ? "14" : "0";
  // The closing pref check holds in all the cases for two reasons: the tap on the free offer sets
  // the flag, and in the other cases it was set above.
  const ScriptRun r = Run(std::string("advance 0.5\n") +
                          "expect ui " + kOffer + " pressable\n"
                          "expect ui " + kOffer + "/imgDes/txtDes text \"Speed x2\"\n"
                          "expect ui " + kOffer + "/imgDes/Image " + badge + "\n"
                          "tap " + kOffer + "\n"
                          "advance 8\n"  // the advert's clip and the panel's shrinking
                          "get bonus speed\n"
                          "get ui " + kOffer + "\n"
                          "expect pref Free_Bonus_Key 1\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  // The last three commands print one line each, so the bonus reading is third from the end. A
  // command added after it shifts this index.
  EXPECT_NEAR(std::stof(r.lines[r.lines.size() - 3].substr(std::string("bonus speed = ").size())), c.speedLeft, 1.0f);
  // After a skipped or failed advert the offer must still be there for another try; after a grant
  // it must be gone.
  EXPECT_EQ(r.Has(std::string("ui ") + kOffer + " = hidden"), !c.offerStays);
  auto* caption_rt = engine::RectTransform::Of(*Find("Root/TopPanel/Bonus/itemView/imgDes/txtDes"));
  EXPECT_EQ(caption_rt->anchoredPosition().x, std::stof(caption)) << "the caption beside the badge, or centred";
}

// FirstOfferFree and AdvertsRemoved run with a network that fails: they get their bonus only if no
// advert is asked for at all, so a needless request would show up here.
INSTANTIATE_TEST_SUITE_P(
    Adverts, OfferTaps,
    ::testing::Values(OfferCase{"FirstOfferFree", false, false, AdMode::Fail, false, 22, false},
                      OfferCase{"Watched", true, false, AdMode::Watch, true, 28, false},
                      OfferCase{"Skipped", true, false, AdMode::Skip, true, 0, true},
                      OfferCase{"Failed", true, false, AdMode::Fail, true, 0, true},
                      OfferCase{"AdvertsRemoved", true, true, AdMode::Fail, false, 22, false}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

struct Look {
  const char* name;
  AdType type;
  const char* caption;
  const char* icon;
};

void PrintTo(const Look& l, std::ostream* os) { *os << l.name; }

class OfferLooks : public Boosters, public ::testing::WithParamInterface<Look> {};

TEST_P(OfferLooks, EachOfferTypeShowsItsLookAndAnyOtherTheSpeedLook) {
  const Look& l = GetParam();
  // Posts the view message directly, without the manager's timer or rotation, so that a type the
  // rotation need not offer can be shown as well.
  Send::SendMsg(SendType::ShowBonusView, BonusMgr::Instance().GetBonusInfo(l.type));
  Play(0.5f);
  EXPECT_EQ(Get<engine::UiImage>("Root/TopPanel/Bonus/itemView/imgIcon")->spriteName(), l.icon);
  EXPECT_FLOAT_EQ(Find(kOffer)->LocalScale().x, 1.4f) << "popped up to its full size";
  const ScriptRun r = Run(std::string("expect ui ") + kOffer + "/imgDes/txtDes text \"" + l.caption + "\"\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
}

INSTANTIATE_TEST_SUITE_P(Types, OfferLooks,
                         ::testing::Values(Look{"Speed", AdType::Speed, "Speed x2", "BonusSpeed"},
                                           Look{"Gold", AdType::DoubleGold, "Coins x2", "BonusGold"},
                                           Look{"Exp", AdType::Exp, "Exp x2", "BonusEXP"},
                                           Look{"Other", AdType::Boost, "Speed x2", "BonusSpeed"}),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

TEST_F(Boosters, AnOfferRunsOutItsTimeAndItsRingEmpties) {
  BonusMgr::Instance().SetHasFree(BonusMgr::FREE_BONUS_KEY, true);
  OfferNow();
  // Half the ring left after 7.5 s means an offer lasts 15 s. The script's further 8 s end at 15.5
  // s, just beyond that.
  Play(7.5f);
  EXPECT_NEAR(Get<engine::UiImage>("Root/TopPanel/Bonus/itemView/imgFill")->fillAmount(), 0.5f, 0.02f);
  const ScriptRun r = Run(std::string("expect ui ") + kOffer + " pressable\nadvance 8\n" + "expect ui " + kOffer +
                          " hidden\nexpect bonus speed 0\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
}

TEST_F(Boosters, TheFreeOfferShowsTheHandUntilItIsTaken) {
  OfferNow();
  const ScriptRun r = Run(std::string("advance 0.5\n") + "expect ui " + kOffer + "/hand shown\n" + "tap " + kOffer +
                          "\nadvance 0.5\n" + "expect ui " + kOffer + "/hand hidden\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
}

TEST_F(Boosters, TheBoostButtonSlidesInAtItsStepAndOpensTheBoostOffer) {
  Play(0.5f);
  EXPECT_FALSE(Find("Root/TopPanel/Boost/btnBoost")->activeInHierarchy()) << "not before its step";
  // Raises the car level and fills the step's waiting time; the button starts its slide with the
  // next frame.
  Due(TeachMgr::TEACH_BOOST);
  auto* button = engine::RectTransform::Of(*Find("Root/TopPanel/Boost/btnBoost"));
  h.game->Frame();
  // Read after a single frame, while the slide has hardly begun. A button placed at its final
  // position straight away would fail here.
  EXPECT_LT(button->anchoredPosition().x, BoostPanelProxy::showX - 100) << "it starts at the left edge";
  // The small time label is hidden before the first boost and counts afterwards. Both readings of
  // 01:59 depend on the short waits after the advert; more than a second of added play would
  // change the texts.
  const ScriptRun r = Run(
      "advance 0.5\n"
      "expect ui Root/TopPanel/Boost/btnBoost pressable\n"
      "expect ui Root/TopPanel/Boost/btnBoost/txtTime hidden\n"
      "tap Root/TopPanel/Boost/btnBoost\n"
      "advance 0.5\n"
      "expect window BonusWindow open\n"
      "expect ui BonusWindow/Root/btnAD pressable\n"
      "expect ui BonusWindow/Root/Des/fill/txtTime text \"00:00\"\n"
      "tap BonusWindow/Root/btnAD\n"
      "advance 6\n"  // the advert's clip
      "expect bonus boost 120\n"
      "expect window RewardTipWindow open\n"
      "expect ui RewardTipWindow/Root/content/txtDes text \"Increased earnings!\"\n"
      "tap RewardTipWindow/Root/btnSure\n"
      "advance 0.5\n"
      "expect window RewardTipWindow closed\n"
      "expect ui BonusWindow/Root/Des/fill/txtTime text \"01:59\"\n"
      "tap BonusWindow/Root/btnClose\n"
      "advance 0.5\n"
      "expect window BonusWindow closed\n"
      "expect ui Root/TopPanel/Boost/btnBoost/txtTime text \"01:59\"\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  EXPECT_FLOAT_EQ(button->anchoredPosition().x, BoostPanelProxy::showX);
}

// A hide while the button slides in takes over from where it is: it goes straight back,
// with no second slide pulling it the other way.
TEST_F(Boosters, TheBoostButtonHiddenWhileSlidingInGoesStraightBack) {
  Due(TeachMgr::TEACH_BOOST);
  auto* button = engine::RectTransform::Of(*Find("Root/TopPanel/Boost/btnBoost"));
  // Nine frames, chosen to stop in the middle of the slide. The two asserts below guard that: if
  // the slide's length changes, they fail before the real check can pass for the wrong reason.
  Play(0.15f);
  const float turned = button->anchoredPosition().x;
  ASSERT_GT(turned, BoostPanelProxy::hideX + 1) << "on its way in";
  ASSERT_LT(turned, BoostPanelProxy::showX - 1);
  // Takes away the car level that the step needs. The message that follows makes the button look
  // at the step again, so the order of the two lines matters.
  BottomDataMgr::Instance().GetDatas(0).carData->SetDataLevel(0);
  Send::SendMsg(SendType::TeachIndexChange);
  float last = button->anchoredPosition().x;
  // Half a second of frames. The position may never rise from one frame to the next, beyond a
  // rounding allowance of 0.001; two slides running at once would show as a step to the right.
  for (int i = 0; i < 30; ++i) {
    h.game->Frame();
    const float x = button->anchoredPosition().x;
    EXPECT_LE(x, last + 1e-3f) << "frame " << i;
    last = x;
  }
  EXPECT_FLOAT_EQ(last, BoostPanelProxy::hideX);
  EXPECT_FALSE(Get<engine::Button>("Root/TopPanel/Boost/btnBoost")->IsInteractable())
      << "the slide in, had it run on, would have enabled it at its end";
}

TEST_F(Boosters, TheBoostOfferColoursOnePointPerBoostOfTheSeries) {
  BonusMgr::Instance().SetBoostCount(2);
  Due(TeachMgr::TEACH_BOOST);
  const ScriptRun r = Run("advance 0.5\ntap Root/TopPanel/Boost/btnBoost\nadvance 0.5\nexpect window BonusWindow open\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  // With a boost count of 2, points 0 and 1 have the on colour and points 2 to 5 the off colour.
  for (int i = 0; i < 6; ++i) {
    std::string path = "Root/Des/Point/point" + std::to_string(i);
    const auto* point = WindowMgr::Instance().GetWindow("BonusWindow")->gameObject().Find(path);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetComponent<engine::UiImage>()->colour(), i < 2 ? BonusWindow::kPointOn : BonusWindow::kPointOff)
        << i;
  }
}

// With only the 7-day removal the double income is capped at ten a day.
TEST_F(Boosters, TheBoostOfferStaysLockedOnceTodaysBoostsAreUsedUp) {
  VexaAdManager::Instance().SetRemoveADLimitDay(true);
  // The clock gives microseconds and the removal time is in seconds, hence the division. An hour
  // ahead keeps the removal running for the whole test.
  VexaAdManager::Instance().SetRemoveADTime(h.clock.UtcMicros() / 1000000 + 3600);
  Due(TeachMgr::TEACH_BOOST);
  // Starts at 1 to leave exactly one boost of the day: with a maximum of ten, nine are used up
  // here.
  for (int i = 1; i < VexaAdManager::MaxRewardPlusCount; ++i) {
    VexaAdManager::Instance().AddRewardPlusCount(AdType::DoubleIncome, 1);
  }
  // The day's last boost is granted at once, without an advert; then the button locks.
  const ScriptRun r = Run(
      "advance 0.5\n"
      "tap Root/TopPanel/Boost/btnBoost\n"
      "advance 1.5\n"
      "expect ui BonusWindow/Root/btnAD pressable\n"
      "tap BonusWindow/Root/btnAD\n"
      "advance 0.5\n"
      "expect bonus boost 120\n"
      "tap RewardTipWindow/Root/btnSure\n"
      "advance 1.5\n"
      "expect ui BonusWindow/Root/btnAD \"not pressable\"\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
}

TEST_F(Boosters, TheBoostButtonMakesRoomForTheOfferWhileItShows) {
  // Both steps have to be due, this one for the button and the one in OfferNow for the offer;
  // otherwise the two would not be on screen together.
  Due(TeachMgr::TEACH_BOOST);
  BonusMgr::Instance().SetHasFree(BonusMgr::FREE_BONUS_KEY, true);
  auto* widget = engine::RectTransform::Of(*Find("Root/TopPanel/Boost"));
  OfferNow();
  Play(0.5f);
  EXPECT_FLOAT_EQ(widget->anchoredPosition().y, BoostPanelProxy::boostDownPos);
  Play(16.0f);  // the offer's time runs out
  EXPECT_FLOAT_EQ(widget->anchoredPosition().y, BoostPanelProxy::boostUpPos);
}

// A free flyer pays when it is tapped; one that needs an advert asks first.
TEST_F(Boosters, AFreeFlyerPaysItsGoldThroughTheFlyWindow) {
  testing::Recorder heard;
  // Listens before the flyer appears, so that a reset sent too early would be counted as well.
  heard.Hear({SendType::ResetFlyBonus});
  const ScriptRun r = Run(std::string("post ShowFlyBonus b:true\n") + "advance 2.5\n" +
                          "expect ui " + kFlyer + " pressable\n"
                          "expect ui " + kFlyer + "/imgIcon/imgAD hidden\n"
                          "get ui " + kFlyer + "/txtGold\n"
                          "set gold 0\n"
                          "tap " + kFlyer + "\n"
                          "advance 0.5\n"
                          "expect ui " + kFlyer + " hidden\n"
                          "expect window FlyWindow open\n"
                          "tap FlyWindow/Root/btnSure\n"
                          "advance 0.5\n"
                          "expect window FlyWindow closed\n"
                          "get gold\n"
                          "expect pref Free_Fly_Key 1\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  // The expected label is built from the manager's own flyNum, so the test holds for whatever
  // amount the station's state gives.
  const std::string shown = "+" + ToolMgr::ACNum(BonusMgr::Instance().flyNum, false, 3);
  EXPECT_TRUE(r.Has(std::string("ui ") + kFlyer + "/txtGold = shown \"" + shown + "\" not pressable"));
  // The script sets gold to 0 before the tap, so the reading is the reward plus anything earned
  // since, hence at least and not equal. The 7 skips the text "gold = ".
  EXPECT_GE(std::stod(r.lines[r.lines.size() - 2].substr(7)), BonusMgr::Instance().flyNum);
  EXPECT_EQ(heard.With("msg ResetFlyBonus").size(), 1u);
}

struct ConfirmCase {
  const char* name;
  AdMode ads;
  bool removeAds;
  const char* button;  // what the player taps in the confirmation
  bool asks;           // badge and close button shown: an advert is due
  bool paid;
};

void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }

class FlyConfirm : public Boosters, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(FlyConfirm, AnAdvertFlyerIsConfirmedAndPaysOnlyAfterTheAdvert) {
  const ConfirmCase& c = GetParam();
  // Uses up the free flyer. The message's b:false then brings the kind that carries the advert
  // badge, where b:true brings the free one.
  BonusMgr::Instance().SetHasFree(BonusMgr::FREE_FLY_KEY, true);
  if (c.removeAds) VexaAdManager::Instance().SetRemoveADPlus(true);
  SimAdNetwork::Instance().SetMode(c.ads);
  // Applies to the confirmation window only. The flyer's own badge is expected in all the cases,
  // even with adverts removed.
  const std::string asks = c.asks ? "shown" : "hidden";
  const ScriptRun r = Run(std::string("post ShowFlyBonus b:false\n") + "advance 2.5\n" +
                          "expect ui " + kFlyer + "/imgIcon/imgAD shown\n"
                          "expect ui " + kFlyer + "/imgIcon/imgAD/txt text \"X5\"\n"
                          "tap " + kFlyer + "\n"
                          "advance 0.5\n"
                          "expect ui " + kFlyer + " hidden\n"
                          "expect window FlyConfirmWindow open\n"
                          "expect ui FlyConfirmWindow/Root/btnCollect/imgAD " + asks + "\n"
                          "expect ui FlyConfirmWindow/Root/btnClose " + asks + "\n"
                          "expect ui FlyConfirmWindow/Root/btnCollect/txtCollect text \"Collect\"\n"
                          "tap FlyConfirmWindow/Root/" + c.button + "\n"
                          "advance 6\n"
                          "expect window FlyConfirmWindow closed\n"
                          "get window FlyWindow\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  // The script reads this window with get and not expect, because whether it opens is what differs
  // between the cases.
  EXPECT_TRUE(r.Has(c.paid ? "window FlyWindow = open" : "window FlyWindow = closed"));
}

// Declined uses a network that would play its advert, so only the close button can be what
// withholds the reward. AdvertsRemoved uses a failing one, so it pays only if no advert is
// requested.
INSTANTIATE_TEST_SUITE_P(
    Adverts, FlyConfirm,
    ::testing::Values(ConfirmCase{"Watched", AdMode::Watch, false, "btnCollect", true, true},
                      ConfirmCase{"Skipped", AdMode::Skip, false, "btnCollect", true, false},
                      ConfirmCase{"Failed", AdMode::Fail, false, "btnCollect", true, false},
                      ConfirmCase{"Declined", AdMode::Watch, false, "btnClose", true, false},
                      ConfirmCase{"AdvertsRemoved", AdMode::Fail, true, "btnCollect", false, true}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.name); });

// The reward window pays what it shows, once, and nothing for an amount that is not one.
TEST_F(Boosters, TheFlyWindowPaysItsAmountOnce) {
  struct Case {
    double amount;
    const char* shown;
    double paid;
  };
  // A value that is not a number and a negative one both show as +0 and leave the gold alone; a
  // loss of 50 or a gold count turned into NaN would fail the last check.
  const Case cases[] = {{1234, "+1.2K", 1234}, {std::nan(""), "+0", 0}, {-50, "+0", 0}};
  // Each case through the screen link the bonus manager opens the window with.
  for (const Case& c : cases) {
    ScreenLinks::Get().OpenFlyWin(c.amount);
    Play(0.5f);
    FlyWindow* w = FlyWindow::Instance();
    ASSERT_NE(w, nullptr);
    const engine::Label* gold = w->gameObject().FindComponent<engine::Label>("Root/img/gold/txtGold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->text(), c.shown);
    // Taken with the window already open, so the 1234 must arrive on closing. The second close has
    // to add nothing, or the difference would be 2468.
    const double before = CurrencyMgr::Instance().Gold();
    WindowMgr::Instance().CloseWindow<FlyWindow>();
    WindowMgr::Instance().CloseWindow<FlyWindow>();
    Play(0.5f);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() - before, c.paid) << c.shown;
  }
}

TEST_F(Boosters, TheRewardTipShowsItsPictureAtTheScaleAskedWithinReason) {
  // Pairs of the scale asked for and the scale drawn. 0.5 to 2 pass through, while 0, a negative,
  // 9 and NaN fall back to 1, so a bad value can neither hide, mirror nor blow up the picture.
  const std::pair<float, float> scales[] = {{1.0f, 1.0f},  {2.0f, 2.0f}, {0.5f, 0.5f}, {0.0f, 1.0f},
                                            {-1.0f, 1.0f}, {9.0f, 1.0f}, {std::nanf(""), 1.0f}};
  for (const auto& [asked, drawn] : scales) {
    ScreenLinks::Get().OpenRewardTip("icon_moregold", "Increased earnings!", asked);
    Play(0.5f);
    engine::GameObject& tip = RewardTipWindow::Instance()->gameObject();
    EXPECT_FLOAT_EQ(tip.Find("Root/content/imgIcon")->LocalScale().x, drawn) << asked;
    EXPECT_EQ(tip.FindComponent<engine::Label>("Root/content/txtDes")->text(), "Increased earnings!");
    // Closed after each scale, so that the next one is tested on a new opening.
    WindowMgr::Instance().CloseWindow<RewardTipWindow>();
    Play(0.5f);
  }
}

TEST_F(Boosters, TheFlyerLeavesAfterItsTimeAndSaysSoOnce) {
  testing::Recorder heard;
  heard.Hear({SendType::ResetFlyBonus});
  Send::SendMsg(SendType::ShowFlyBonus, false);
  // The flyer stays for 45 s: 44.9 s is just before it turns to leave, and the script's 2.2 s
  // bring it to 47.1 s, time enough to fly out.
  Play(44.9f);
  EXPECT_TRUE(Find(kFlyer)->activeSelf());
  EXPECT_TRUE(heard.With("msg ResetFlyBonus").empty());
  const ScriptRun r = Run(std::string("advance 2.2\n") + "expect ui " + kFlyer + " hidden\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  EXPECT_EQ(heard.With("msg ResetFlyBonus").size(), 1u);
  EXPECT_GT(std::abs(Get<FlyBonusProxy>(kFlyer)->FramePosition().x), 3.5f) << "it left over the edge";
}

// The roaming moves come every 7 s: each to another target and to the other side, where
// the flyer waits once it has arrived.
TEST_F(Boosters, TheFlyerRoamsToAnotherTargetOnTheOtherSideEachTime) {
  auto* flyer = Get<FlyBonusProxy>(kFlyer);
  Send::SendMsg(SendType::ShowFlyBonus, true);
  Play(2.1f);  // in, and the first roaming move begun
  // Target and direction of the move now under way; the loop compares them with where the flyer is
  // 7 s later.
  int target = flyer->targetIndex();
  int dir = flyer->dir();
  for (int move = 0; move < 5; ++move) {
    SCOPED_TRACE(move);
    // The next move has just begun by now: the index and direction are already the new ones, while
    // the position is still within 0.05 of the old target.
    Play(7.0f);
    const glm::vec2 reached = FlyBonusProxy::posList[static_cast<size_t>(target)];
    const glm::vec2 at = flyer->FramePosition();
    // The list holds targets for one side only, and the direction mirrors x: with a direction of
    // -1 a target at x = 2 is reached at x = -2.
    EXPECT_NEAR(at.x, reached.x * static_cast<float>(dir), 0.05f);
    EXPECT_NEAR(at.y, reached.y, 0.05f);
    EXPECT_NE(flyer->targetIndex(), target);
    EXPECT_EQ(flyer->dir(), -dir);
    target = flyer->targetIndex();
    dir = flyer->dir();
  }
}

// Leaving ends the roaming: no move turns it back while it flies out.
TEST_F(Boosters, AFlyerOnItsWayOutDoesNotTurnBack) {
  auto* flyer = Get<FlyBonusProxy>(kFlyer);
  // 2 s in, then a move every 7 s: one is due at 44 s, 1 s before leaving and inside its
  // exit once the wait runs on.
  Send::SendMsg(SendType::ShowFlyBonus, true);
  // Just past the 45 s stay, so the flyer has begun its way out but is still shown.
  Play(45.1f);
  ASSERT_TRUE(flyer->isRecycle());
  const int dir = flyer->dir();
  EXPECT_FALSE(flyer->roaming());
  float lastX = flyer->FramePosition().x;
  // At most 130 frames, a little over 2 s, for the exit. The limit keeps a flyer that never leaves
  // from hanging the test; the check after the loop then fails.
  for (int i = 0; i < 130 && flyer->shown(); ++i) {
    h.game->Frame();
    if (!flyer->shown()) break;
    const float x = flyer->FramePosition().x;
    EXPECT_EQ(flyer->dir(), dir);
    // Multiplying by the direction makes progress positive on both sides: from x = -2.0 to -2.1
    // with direction -1 gives +0.1. The 0.05 allows for slight backward drift within a frame.
    EXPECT_GE((x - lastX) * static_cast<float>(dir), -0.05f) << "heading out, frame " << i;
    lastX = x;
  }
  EXPECT_FALSE(flyer->shown());
}

TEST_F(Boosters, TheSuperManagerCollectsTheFlyerWhereItIs) {
  testing::Recorder heard;
  heard.Hear({SendType::ResetFlyBonus, SendType::CreateAutoClickEffect});
  // No time is advanced between the two posts, so the second arrives at once and must find the
  // flyer already collected.
  ASSERT_EQ(Run("post ShowFlyBonus b:true\nadvance 1\npost SuperMgrClickFly\npost SuperMgrClickFly\n").code, 0);
  EXPECT_FALSE(Find(kFlyer)->activeSelf());
  // Counts both kinds of message together, so one of each makes the two.
  EXPECT_EQ(heard.With("msg").size(), 2u) << "one stop, one effect, and nothing for the second post";
}

// The windows' language keys are read again when the language changes while they are open.
TEST_F(Boosters, TheWindowsFollowALanguageChangeWhileTheyAreOpen) {
  ScreenLinks::Get().OpenRewardTip("icon_moregold", "Increased earnings!", 1.0f);
  ScreenLinks::Get().OpenFlyWin(100);
  WindowMgr::Instance().OpenWindow<FlyConfirmWindow>();
  WindowMgr::Instance().OpenWindow<BonusWindow>();
  Play(0.5f);
  SettingsMgr::Instance().SetCurLang(Language::German);
  Play(0.1f);
  const std::pair<const char*, const char*> texts[] = {
      {"RewardTipWindow/Root/content/txtDes", "Increased earnings!"},
      {"FlyWindow/Root/BG/txtTitle", "Flight reward"},
      {"FlyWindow/Root/btnSure/txtSure", "Collect"},
      {"FlyConfirmWindow/Root/btnCollect/txtCollect", "Collect"},
      {"BonusWindow/Root/BG/txtTitle", "Double coins"},
      {"BonusWindow/Root/Des/txtLeft", "Time left"}};
  for (const auto& [path, key] : texts) {
    // Splits the path at its first slash: "FlyWindow/Root/BG/txtTitle" gives the window
    // "FlyWindow" and, past the slash, "Root/BG/txtTitle". A path without a slash would make the
    // view run past the end of the string.
    const std::string_view window(path, std::string_view(path).find('/'));
    const std::string below(path + window.size() + 1);
    const auto* label = WindowMgr::Instance().GetWindow(window)->gameObject().FindComponent<engine::Label>(below);
    ASSERT_NE(label, nullptr) << path;
    EXPECT_EQ(label->text(), RefLanguage::GetValue(key)) << path;
    // The check above would also pass if the lookup gave the key itself back; this one makes sure
    // that a different text is shown.
    EXPECT_NE(label->text(), key) << path << " is translated";
  }
}

TEST(FlyerBadge, TheTimesAreWorkedOutInSinglePrecision) {
  struct Case {
    float share;
    const char* text;
  };
  // The badge is one divided by the share, as a whole number: 0.3 gives 3.33 and so X3. 0.1f is
  // slightly more than 0.1, so in double its inverse stays just under 10, while in float it rounds
  // to 10. Zero, negative, NaN and shares above 1 show X1.
  const Case cases[] = {{0.2f, "X5"},   {0.25f, "X4"}, {0.3f, "X3"},  {0.1f, "X10"},
                        {1.0f, "X1"},   {0.0f, "X1"},  {-0.5f, "X1"}, {std::numeric_limits<float>::quiet_NaN(), "X1"},
                        {2.0f, "X1"}};
  for (const Case& c : cases) EXPECT_EQ(FlyBonusProxy::BadgeText(c.share), c.text) << c.share;
}

TEST(FlyerPath, APathLiftsItsStartWigglesInTurnAndEndsAtItsTarget) {
  // A fixed seed makes the wiggles the same in each run; the checks below test only their range
  // and sign.
  engine::Random random(7);
  const glm::vec2 starts[] = {{4, 0}, {-2, -1}, {2, 3}, {0, -2.5f}};
  const glm::vec2 ends[] = {{-2, -1}, {2, 3}, {-4, 0}, {0, 0}};
  for (size_t k = 0; k < std::size(starts); ++k) {
    const glm::vec2 s = starts[k], e = ends[k];
    const FlyBonusProxy::Path p = FlyBonusProxy::GetMovePath(s, e, random);
    // The start's height is stretched by 1.2 and its x kept: (2, 3) becomes (2, 3.6), and (0,
    // -2.5) becomes (0, -3), so a start below the middle moves further down.
    EXPECT_EQ(p[0], glm::vec2(s.x, 1.2f * s.y));
    EXPECT_EQ(p.back(), e);
    // The points are evenly spaced in x, a fifth of the way apart: from 4 to -2 the step is -1.2,
    // giving 2.8, 1.6 and so on.
    const float step = (e.x - s.x) / 5.0f;
    // Leaves out the last point, which lies exactly on the target and has no wiggle.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
      EXPECT_NEAR(p[i].x - p[i - 1].x, step, 1e-4f);
      // Measured from the stretched start height and not from a line to the target: inner points
      // stay near the start's level, odd ones 0.05 to 0.15 above it and even ones as far below.
      const float wiggle = p[i].y - 1.2f * s.y;
      if (i % 2 == 1) {
        EXPECT_TRUE(wiggle >= 0.05f - 1e-5f && wiggle <= 0.15f + 1e-5f) << k << ' ' << i << ' ' << wiggle;
      } else {
        EXPECT_TRUE(wiggle <= -0.05f + 1e-5f && wiggle >= -0.15f - 1e-5f) << k << ' ' << i << ' ' << wiggle;
      }
    }
  }
}

}  // namespace
}  // namespace lapyard
