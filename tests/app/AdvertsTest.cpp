// Adverts in the running game on the headless backend, driven through the script console as
// a player drives them: every way an advert can go (watched, not loaded, skipped, failed,
// removed by a purchase, capped for the day) against every reward that asks for one today, then the advert on screen (it covers and takes every tap, counts down, offers
// its close after two seconds, holds the sound) and the interstitials at their moments.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "boosters/BonusInfo.h"
#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/RefitMgr.h"
#include "economy/ScreenLinks.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "services/AdManager.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "ui/AdOverlay.h"
#include "ui/CollectWindow.h"
#include "ui/RewardPlusProxy.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::RunConsole;
using testing::ScriptRun;

// The collects a window posts, as "GradeUpClick 3".
struct CollectLog {
  CollectLog() {
    for (SendType t : {SendType::GradeUpClick, SendType::CollectOffline}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&CollectLog::On>(this));
    }
  }
  ~CollectLog() { Send::UnregisterReceiver(this); }
  static void On(void* self, const MsgArgs& a) {
    static_cast<CollectLog*>(self)->lines.push_back(std::string(SendTypeName(a.message())) + " " +
                                                    std::to_string(a.Int(0, -1)));
  }
  std::vector<std::string> lines;
};

class AdvertGame : public ::testing::Test {
 public:
  void SetUp() override {
    engine::Audio::SetCurrent(&audio);
    h.store.SetInt("TeachCar", 1);  // no tutorial hand in the way
    ASSERT_TRUE(h.StartUp());
    h.game->RunSeconds(0.5);
  }
  void TearDown() override { engine::Audio::SetCurrent(nullptr); }

  // A script ends with the game's quit: one a test.
  ScriptRun Run(const std::string& script) { return RunConsole(h, script); }
  // A press and release at the centre of a part of the collect window, through the UI's
  // routing: false when its centre is not its own.
  bool Tap(const char* path) {
    CollectWindow* w = CollectWindow::Instance();
    engine::GameObject* o = w ? w->gameObject().Find(path) : nullptr;
    if (!o || !o->activeInHierarchy()) return false;
    h.game->ui().Layout();
    const glm::vec2 c = engine::RectTransform::Of(*o)->CanvasBounds().center();
    engine::GameObject* hit = h.game->ui().HitTest(c);
    const bool mine = hit && (hit == o || hit->IsDescendantOf(o));
    const glm::vec2 px = h.game->ui().CanvasToScreen(c);
    h.backend.Push(engine::PointerEvent{engine::PointerEvent::Kind::Down, px.x, px.y, 0});
    h.game->Frame();
    h.backend.Push(engine::PointerEvent{engine::PointerEvent::Kind::Up, px.x, px.y, 0});
    h.game->Frame();
    return mine;
  }
  static bool Open(std::string_view name) { return WindowMgr::Instance().IsOpen(name); }

  engine::RecordingAudioPlayer audio;
  GameHarness h;
};

// The rewards that ask for an advert today: the level-up's and the time away's x3 in their
// window, and the boost offer (its window's advert button posts ShowBoostAD), whose reward
// is one of the two with a daily cap.
enum class Caller { LevelUp, Offline, Boost };

void OpenCaller(Caller caller, engine::ManualClock& clock) {
  if (caller == Caller::LevelUp) {
    GradeMgr::Instance().SetCurExp(GradeMgr::Instance().MaxExp());
    Send::SendMsg(SendType::OpenLevelCollect);
  } else if (caller == Caller::Offline) {
    // Three hours away, as a return after them finds it.
    clock.AdvanceSeconds(3 * 3600);
    Send::SendMsg(SendType::CheckOffline);
  }
}

const char* AskLine(Caller caller) {
  return caller == Caller::Boost ? "post ShowBoostAD\n" : "tap CollectWindow/Root/btnCollect\n";
}

// What the caller's reward leaves behind, once paid: a collect posted with its multiplier,
// or the boost's two minutes.
std::vector<std::string> Paid(Caller caller) {
  switch (caller) {
    case Caller::LevelUp:
      return {"GradeUpClick 3"};
    case Caller::Offline:
      return {"CollectOffline 3"};
    case Caller::Boost:
      return {};
  }
  return {};
}

// Whole seconds of the boost: one reward is 120, two would be 240.
double BoostSeconds() { return BonusMgr::Instance().Boost()->BonusTime(); }

struct Outcome {
  const char* name;
  const char* before;  // console lines before the request
  bool capped;         // the daily allowance of the capped rewards is used up
  bool granted;        // for the uncapped callers; a capped one is refused
  // Whether an advert is on screen right after the request: a failing one is, until the
  // network's next moment reports its failure.
  enum Shows { No, Yes, Briefly } shows;
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }
std::string CallerName(Caller c) { return c == Caller::LevelUp ? "LevelUp" : c == Caller::Offline ? "Offline" : "Boost"; }
void PrintTo(Caller c, std::ostream* os) { *os << CallerName(c); }

const Outcome kOutcomes[] = {
    {"Watched", "ads watch\n", false, true, Outcome::Yes},
    {"NotLoaded", "ads loading\n", false, false, Outcome::No},
    {"Skipped", "ads skip\n", false, false, Outcome::Yes},
    {"ShowFails", "ads fail\n", false, false, Outcome::Briefly},
    // The interstitial removal leaves the rewarded adverts as they were.
    {"RemovedOlder", "ads removed older\nads watch\n", false, true, Outcome::Yes},
    // The whole removal grants at once, whatever the network would do.
    {"RemovedPlus", "ads removed plus\nads fail\n", false, true, Outcome::No},
    {"RemovedLimitDay", "ads removed limitday\nads fail\n", false, true, Outcome::No},
    // The day's free boosts are used up: the boost is refused, the others are not capped.
    {"CappedForTheDay", "ads removed limitday\nads fail\n", true, true, Outcome::No},
};

class AdvertOutcome : public AdvertGame, public ::testing::WithParamInterface<std::tuple<Caller, Outcome>> {};

TEST_P(AdvertOutcome, TheRewardIsPaidOnceOrLeftAsItWas) {
  const auto [caller, outcome] = GetParam();
  if (outcome.capped) {
    for (AdType t : {AdType::DoubleIncome, AdType::NewSkin}) {
      LocalSave::SetInt("Reward_Plus_" + std::string(AdTypeName(t)), VexaAdManager::MaxRewardPlusCount);
    }
  }
  const bool window = caller != Caller::Boost;
  const bool granted = outcome.granted && !(outcome.capped && caller == Caller::Boost);
  CollectLog log;
  OpenCaller(caller, h.clock);
  const double offered = OfflineMgr::Instance().TotalMoney();
  const double gold = CurrencyMgr::Instance().Gold();
  if (caller == Caller::Offline) {
    ASSERT_GT(offered, 0);
  }
  std::string script = outcome.before;
  script += "advance 1.5\n";
  script += AskLine(caller);
  script += "get ad\nadvance 6\n";
  if (window) script += "get window CollectWindow\n";
  script += "get bonus boost\n";
  if (!granted) {
    // Nothing half-done: the same offer is still there, and a watched advert (or, for the
    // capped boost, the next day) pays it.
    if (caller == Caller::LevelUp) script += "expect ui CollectWindow/Root/BG/txtTitle text Upgrade\n";
    if (caller == Caller::Offline) script += "expect ui CollectWindow/Root/BG/txtTitle text \"Welcome back\"\n";
    script += outcome.capped ? "post RefreshDaily\n" : "ads watch\n";
    script += "advance 1.5\n";
    if (window) script += "expect ui CollectWindow/Root/btnCollect pressable\n";
    script += AskLine(caller);
    script += "advance 6\n";
  }
  if (window) script += "expect window CollectWindow closed\n";
  const ScriptRun r = Run(script);
  ASSERT_EQ(r.code, 0) << r.Failures();
  if (outcome.shows != Outcome::Briefly) {
    EXPECT_EQ(r.Has("ad = PlayingRewarded"), outcome.shows == Outcome::Yes) << ::testing::PrintToString(r.lines);
  }
  if (window) {
    EXPECT_EQ(r.Has("window CollectWindow = closed"), granted) << ::testing::PrintToString(r.lines);
  } else {
    EXPECT_EQ(r.Has("bonus boost = 0"), !granted) << ::testing::PrintToString(r.lines);
  }
  // Paid once, whichever way: the refused or lost advert paid nothing before.
  EXPECT_EQ(log.lines, Paid(caller));
  if (caller == Caller::Boost) {
    EXPECT_GT(BoostSeconds(), 100);
    EXPECT_LE(BoostSeconds(), 120);
  } else {
    EXPECT_EQ(BoostSeconds(), 0);
  }
  if (caller == Caller::LevelUp) {
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), 2) << "one level, paid once";
  }
  if (caller == Caller::Offline) {
    // Three times the offer, once (a lap or two may have paid beside it).
    const double gained = CurrencyMgr::Instance().Gold() - gold;
    EXPECT_GE(gained, 3 * offered);
    EXPECT_LT(gained, 4 * offered);
    EXPECT_FALSE(OfflineMgr::Instance().isWaitReward);
  }
  EXPECT_FALSE(VexaAdManager::Instance().IsPlayingAD());
  EXPECT_FALSE(audio.paused()) << "the sound comes back whatever became of the advert";
}

std::string OutcomeName(const ::testing::TestParamInfo<std::tuple<Caller, Outcome>>& info) {
  return CallerName(std::get<0>(info.param)) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Callers, AdvertOutcome,
                         ::testing::Combine(::testing::Values(Caller::LevelUp, Caller::Offline, Caller::Boost),
                                            ::testing::ValuesIn(kOutcomes)),
                         OutcomeName);

TEST_F(AdvertGame, TheAdvertCoversEverythingCountsDownAndIsSkippedByItsClose) {
  const long pauses = audio.Count(engine::AudioRequest::Kind::Pause, "");
  CollectLog log;
  OpenCaller(Caller::LevelUp, h.clock);
  const ScriptRun r = Run(
      "ads ready\n"
      "advance 1.5\n"
      "expect ui AdOverlay hidden\n"
      "tap CollectWindow/Root/btnCollect\n"
      "advance 0.5\n"
      "expect ui AdOverlay shown\n"
      "expect ad PlayingRewarded\n"
      "expect ui AdOverlay/Screen/Clip/txtTitle text Advertisement\n"
      "expect ui AdOverlay/Screen/timer/txtTime text \"5 s\"\n"
      "expect ui AdOverlay/Screen/btnClose hidden\n"
      "get ui CollectWindow/Root/btnCollect2\n"
      "advance 1.6\n"
      "expect ui AdOverlay/Screen/timer/txtTime text \"3 s\"\n"
      "expect ui AdOverlay/Screen/btnClose pressable\n"
      "tap AdOverlay/Screen/btnClose\n"
      "expect ui AdOverlay/Screen hidden\n"
      "expect ad Ready\n"  // the next one loads at once in this mode
      "expect window CollectWindow open\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  EXPECT_TRUE(r.Has("ui CollectWindow/Root/btnCollect2 = shown \"Collect\" not pressable"))
      << "the window's buttons are under the advert";
  EXPECT_EQ(log.lines, std::vector<std::string>{}) << "a skip earns nothing";
  EXPECT_EQ(audio.Count(engine::AudioRequest::Kind::Pause, ""), pauses + 1);
  EXPECT_FALSE(audio.paused());
  // The tap on the close that skipped it reached nothing below.
  EXPECT_TRUE(Open("CollectWindow"));
}

// The advert speaks the language of the moment, and so does the count of free attempts.
TEST_F(AdvertGame, TheAdvertAndTheFreeAttemptsSpeakThePlayersLanguage) {
  SettingsMgr::Instance().SetCurLang(Language::German);
  OpenCaller(Caller::LevelUp, h.clock);
  const ScriptRun r = Run(
      "ads watch\n"
      "advance 1.5\n"
      "tap CollectWindow/Root/btnCollect\n"
      "advance 0.5\n"
      "expect ui AdOverlay/Screen/Clip/txtTitle text Werbung\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
  VexaAdManager::Instance().RemoveAD(RemoveADType::Plus);
  EXPECT_EQ(RewardPlusProxy::Text(AdType::NewSkin), "Gratisversuche heute: 10/10");
}

// An interstitial on the main screen: the station under it takes no press, and the music
// holds until it is gone.
TEST_F(AdvertGame, TheStationTakesNoPressWhileAnAdvertIsOnScreen) {
  const ScriptRun r = Run(
      "ads ready\n"
      "advance 180\n"
      "post AddExp d:1e6\n"
      "post OpenLevelCollect\n"
      "advance 1.5\n"
      "tap CollectWindow/Root/btnCollect2\n"
      "advance 0.2\n"
      "expect ad PlayingInterstitial\n"
      "expect window CollectWindow closed\n"
      "press 560 1000\n"
      "release 560 1000\n"
      "get clicktime\n"
      "advance 5\n"
      "expect ad Ready\n"
      "press 560 1000\n"
      "release 560 1000\n"
      "get clicktime\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  std::vector<std::string> taps;
  for (const std::string& l : r.lines) {
    if (l.rfind("clicktime = ", 0) == 0) taps.push_back(l);
  }
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0], "clicktime = 0") << "the press met the advert";
  EXPECT_NE(taps[1], "clicktime = 0") << "the same press once it is gone";
  EXPECT_EQ(audio.Count(engine::AudioRequest::Kind::Resume, ""), 1);
  EXPECT_FALSE(audio.paused());
}

// An advert's reward that comes after its window was handed another reward pays neither.
TEST_F(AdvertGame, ALateRewardPaysNoOtherOffer) {
  CollectLog log;
  SimAdNetwork::Instance().SetMode(AdMode::Watch);
  OpenCaller(Caller::LevelUp, h.clock);
  h.game->RunSeconds(1.5);
  ASSERT_TRUE(Tap("Root/btnCollect"));
  h.game->RunSeconds(1);
  ASSERT_TRUE(VexaAdManager::Instance().IsPlayingAD());
  OpenCaller(Caller::Offline, h.clock);  // the time away's reward, into the open window
  h.game->RunSeconds(6);
  EXPECT_EQ(log.lines, std::vector<std::string>{});
  EXPECT_TRUE(Open("CollectWindow"));
  EXPECT_EQ(CollectWindow::Instance()->collectType(), CollectType::Offline);
}

// Where the interstitials come: after the plain level-up collect and a player's refit
// purchase, once the pause after the start is over, never with any removal bought.
struct Moment {
  const char* name;
  bool levelUp;  // else a refit purchase
};
struct Removal {
  const char* name;
  RemoveADType kind;
};

void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }
void PrintTo(const Removal& r, std::ostream* os) { *os << r.name; }

class Interstitial : public AdvertGame, public ::testing::WithParamInterface<std::tuple<Moment, Removal>> {};

TEST_P(Interstitial, PlaysAtItsMomentUnlessAdvertsWereRemoved) {
  const auto [moment, removal] = GetParam();
  SimAdNetwork::Instance().SetMode(AdMode::Ready);
  if (removal.kind != RemoveADType::None) VexaAdManager::Instance().RemoveAD(removal.kind);
  const auto askAndClose = [this, levelUp = moment.levelUp] {
    if (levelUp) {
      OpenCaller(Caller::LevelUp, h.clock);
      h.game->RunSeconds(1.5);
      EXPECT_TRUE(Tap("Root/btnCollect2"));
    } else {
      GradeMgr::Instance().SetCurGrade(10);
      CurrencyMgr::Instance().SetGold(1e9);
      RefitInfo* refit = RefitMgr::Instance().GetSortRefitInfoList(0).front();
      EXPECT_TRUE(refit->TryUpgrade(false));
    }
    h.game->RunSeconds(0.2);
  };
  // Within the pause after the first start: none.
  askAndClose();
  EXPECT_FALSE(AdManager::Instance().IsPlayingAD());
  WindowMgr::Instance().CloseWindow("UnlockWindow");
  h.game->RunSeconds(180);
  askAndClose();
  const bool shows = removal.kind == RemoveADType::None;
  EXPECT_EQ(AdManager::Instance().IsPlayingAD(), shows);
  EXPECT_EQ(AdOverlay::Instance()->shown(), shows);
  EXPECT_FALSE(AdManager::Instance().IsPlayingRewarded());
  EXPECT_EQ(audio.paused(), shows);
}

INSTANTIATE_TEST_SUITE_P(Moments, Interstitial,
                         ::testing::Combine(::testing::Values(Moment{"LevelUpCollect", true},
                                                              Moment{"RefitPurchase", false}),
                                            ::testing::Values(Removal{"None", RemoveADType::None},
                                                              Removal{"Older", RemoveADType::Older},
                                                              Removal{"Plus", RemoveADType::Plus},
                                                              Removal{"LimitDay", RemoveADType::LimitDay})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// An interstitial asked for while a rewarded advert plays is not shown over it, and the
// watched advert starts the pause between adverts again.
TEST_F(AdvertGame, NoInterstitialComesOverARewardedAdvertOrRightAfterIt) {
  SimAdNetwork::Instance().SetMode(AdMode::Watch);
  h.game->RunSeconds(180);
  ASSERT_TRUE(AdManager::Instance().isReadyInterTime());
  OpenCaller(Caller::LevelUp, h.clock);
  h.game->RunSeconds(1.5);
  ASSERT_TRUE(Tap("Root/btnCollect"));
  ASSERT_TRUE(AdManager::Instance().IsPlayingRewarded());
  const int shown = AdManager::Instance().InterstitialCount();
  ScreenLinks::Get().ShowInterstitial();
  h.game->RunSeconds(0.5);
  EXPECT_TRUE(AdManager::Instance().IsPlayingRewarded());
  EXPECT_EQ(AdManager::Instance().InterstitialCount(), shown);
  h.game->RunSeconds(5);
  ASSERT_FALSE(AdManager::Instance().IsPlayingAD());
  ScreenLinks::Get().ShowInterstitial();
  EXPECT_FALSE(AdManager::Instance().IsPlayingAD()) << "the pause after the advert runs first";
  h.game->RunSeconds(10.1);
  ScreenLinks::Get().ShowInterstitial();
  EXPECT_TRUE(AdManager::Instance().IsPlayingAD());
  EXPECT_FALSE(AdManager::Instance().IsPlayingRewarded());
  EXPECT_EQ(AdManager::Instance().InterstitialCount(), shown + 1);
}

// The boost offer counts the day's free boosts while every advert is removed; once they are
// used up its advert button says when they come back, and on the next day offers them again.
TEST_F(AdvertGame, TheBoostOfferSaysWhenTheFreeBoostsComeBack) {
  VexaAdManager::Instance().RemoveAD(RemoveADType::LimitDay);
  LocalSave::SetInt("Reward_Plus_DoubleIncome", VexaAdManager::MaxRewardPlusCount);
  WindowMgr::Instance().OpenWindow("BonusWindow");
  const ScriptRun r = Run(
      "advance 1.5\n"
      "expect ui BonusWindow/Root/txtFree text \"Free attempts today: 0/10\"\n"
      "expect ui BonusWindow/Root/btnAD/txtAD hidden\n"
      "expect ui BonusWindow/Root/btnAD/imgAD hidden\n"
      "get ui BonusWindow/Root/btnAD/txtTime\n"
      "post RefreshRewardPlusTime s:01:02:03\n"
      "get ui BonusWindow/Root/btnAD/txtTime\n"
      "expect ui BonusWindow/Root/btnAD \"not pressable\"\n"
      "post RefreshDaily\n"
      "advance 1.5\n"
      "expect ui BonusWindow/Root/btnAD/txtTime hidden\n"
      "expect ui BonusWindow/Root/txtFree text \"Free attempts today: 10/10\"\n"
      "expect ui BonusWindow/Root/btnAD/txtAD shown\n"
      "expect ui BonusWindow/Root/btnAD pressable\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  // Twelve hours to go from noon on the harness's clock, then each second's countdown.
  EXPECT_TRUE(r.Has("ui BonusWindow/Root/btnAD/txtTime = shown \"12:00:00\" not pressable") ||
              r.Has("ui BonusWindow/Root/btnAD/txtTime = shown \"11:59:59\" not pressable") ||
              r.Has("ui BonusWindow/Root/btnAD/txtTime = shown \"11:59:58\" not pressable"))
      << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(r.Has("ui BonusWindow/Root/btnAD/txtTime = shown \"01:02:03\" not pressable"));
}

// The remove-ads kinds the console grants are kept as a purchase keeps them.
TEST_F(AdvertGame, TheConsoleGrantsEachRemovalAsThePurchaseStoresIt) {
  const ScriptRun r = Run(
      "clock set 2026-12-24T08:00:00Z\n"
      "ads removed limitday\n"
      "get pref REMOVE_AD_LIMIT_DAY_KEY\n"
      "get pref REMOVE_AD_TIME_KEY\n"
      "ads removed older\n"
      "get pref REMOVE_NO_KEY\n"
      "ads removed plus\n"
      "get pref REMOVE_AD_PLUS_KEY\n"
      "expect ad Ready\n");
  ASSERT_EQ(r.code, 0) << r.Failures();
  EXPECT_TRUE(r.Has("ads removed limitday: every advert removed until 2026-12-31T08:00:00Z"))
      << ::testing::PrintToString(r.lines);
  EXPECT_TRUE(r.Has("ads removed older: interstitials removed"));
  EXPECT_TRUE(r.Has("pref REMOVE_NO_KEY = 1"));
  // Seven days from the moment of the purchase, to the second.
  const int64_t end = VexaAdManager::Instance().RemoveADTime();
  EXPECT_EQ(end - VexaAdManager::Instance().LastRemoveADTime(), 7 * 86400);
  EXPECT_TRUE(r.Has("pref REMOVE_AD_TIME_KEY = " + std::to_string(end)));
  EXPECT_EQ(LocalSave::Store().GetString("REMOVE_AD_TIME_KEY", ""), std::to_string(end)) << "kept as text";
  EXPECT_TRUE(r.Has("pref REMOVE_AD_LIMIT_DAY_KEY = 1"));
  EXPECT_TRUE(r.Has("pref REMOVE_AD_PLUS_KEY = 1"));
}

TEST_F(AdvertGame, TheAdsCommandRefusesWhatItDoesNotKnow) {
  struct Case {
    const char* line;
    const char* answer;
  };
  const Case cases[] = {
      {"ads", "line 1: usage: ads ready|loading|fail|skip|watch | ads removed older|limitday|plus"},
      {"ads player", "line 1: ads needs ready, loading, fail, skip, watch or removed, not 'player'"},
      {"ads removed gold", "line 1: ads removed needs older, limitday or plus, not 'gold'"},
      {"ads ready now", "line 1: usage: ads ready|loading|fail|skip|watch | ads removed older|limitday|plus"},
  };
  for (const Case& c : cases) {
    const ScriptRun r = Run(c.line);
    EXPECT_EQ(r.code, 2) << c.line;
    EXPECT_TRUE(r.Has(c.answer)) << c.line << ": " << ::testing::PrintToString(r.lines);
  }
  EXPECT_FALSE(VexaAdManager::Instance().IsRemoveAllAD());
  EXPECT_FALSE(VexaAdManager::Instance().IsOlderRemoveAD());
}

}  // namespace
}  // namespace lapyard
