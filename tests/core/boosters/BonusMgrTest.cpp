// The bonus manager's offers and flyer: the first offer is a free speed bonus that stays
// until taken, the later ones rotate and go after 15 s, nothing is offered without an
// advert to pay for it, an advert that earns nothing changes nothing, six boosts in a row
// pay their diamonds once, the super manager collects only a free flyer on screen, and
// damaged stored counters are repaired.
#include "boosters/BonusMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/boosters/BonusFixture.h"
#include "core/save/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldLinks.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::BonusTest;
using testing::ScreenAsks;

// What the widgets are told to show: "offer Speed", "hide offer", "flyer free", "boost".
struct Widgets {
  Widgets() {
    for (SendType t : {SendType::ShowBonusView, SendType::HideBonusView, SendType::ShowFlyBonus, SendType::ShowBoost,
                       SendType::SuperMgrClickFly}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&Widgets::On>(this));
    }
  }
  ~Widgets() { Send::UnregisterReceiver(this); }
  Widgets(const Widgets&) = delete;
  Widgets& operator=(const Widgets&) = delete;

  static void On(void* self, const MsgArgs& a) {
    std::string line;
    switch (a.message()) {
      case SendType::ShowBonusView: {
        const BonusInfo* info = a.Ptr<BonusInfo>(0);
        line = "offer ";
        line += info ? AdTypeName(info->BonusType()) : "null";
        break;
      }
      case SendType::HideBonusView:
        line = "hide offer";
        break;
      case SendType::ShowFlyBonus:
        line = a.Bool(0) ? "flyer free" : "flyer paid";
        break;
      case SendType::ShowBoost:
        line = "boost";
        break;
      default:
        line = SendTypeName(a.message());
    }
    static_cast<Widgets*>(self)->lines.push_back(line);
  }
  // The lines that start with the text.
  std::vector<std::string> Of(std::string_view start) const {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      if (l.starts_with(start)) out.push_back(l);
    }
    return out;
  }
  std::vector<std::string> lines;
};

using BonusMgrTest = BonusTest;

// Frames until the widgets have been told one more line that starts with the text, for at
// most `limit` seconds; the seconds it took.
float Until(BonusTest& t, const Widgets& w, std::string_view what, float limit) {
  const size_t had = w.Of(what).size();
  float waited = 0;
  while (w.Of(what).size() == had && waited < limit) {
    t.Frame();
    waited += testing::kBonusFrame;
  }
  return waited;
}

TEST_F(BonusMgrTest, TheFirstOfferIsAFreeSpeedBonusThatStaysUntilTakenThenTheOthersTakeTurns) {
  Adverts(AdMode::Ready);
  Widgets w;
  const float first = Until(*this, w, "offer", 70);
  EXPECT_GE(first, 55.0f);
  EXPECT_LE(first, 65.0f);
  ASSERT_EQ(w.Of("offer"), (std::vector<std::string>{"offer Speed"}));
  EXPECT_TRUE(Bonus().IsOfferFree());

  Seconds(120);
  EXPECT_EQ(w.Of("offer").size(), 1u);
  EXPECT_TRUE(w.Of("hide offer").empty()) << "the free offer does not time out";
  EXPECT_TRUE(Bonus().isDisplay);

  // Taken with no advert to be had: it needs none.
  NoAdverts();
  Bonus().TakeBonus(AdType::Speed);
  EXPECT_EQ(Info(AdType::Speed).BonusTime(), 30);
  EXPECT_EQ(SimAdNetwork::Instance().Count(AdKind::Rewarded, AdEvent::ShowAsked), 0);
  EXPECT_TRUE(Bonus().HasFree(BonusMgr::FREE_BONUS_KEY));
  EXPECT_EQ(LocalSave::GetInt(BonusMgr::FREE_BONUS_KEY, 0), 1);
  EXPECT_FALSE(Bonus().IsOfferFree());
  EXPECT_FALSE(Bonus().isDisplay);

  // The next comes a whole interval after the one taken, with no stray hide of the one
  // taken on the way; each ignored one goes after 15 s and the next follows its interval.
  Adverts(AdMode::Ready);
  w.lines.clear();
  for (const char* next : {"offer DoubleGold", "offer Exp", "offer Speed", "offer DoubleGold"}) {
    SCOPED_TRACE(next);
    const float interval = Until(*this, w, "offer", 70);
    EXPECT_GE(interval, 55.0f);
    EXPECT_LE(interval, 65.0f);
    EXPECT_TRUE(w.Of("hide offer").empty());
    ASSERT_EQ(w.Of("offer"), (std::vector<std::string>{next}));
    const float shown = Until(*this, w, "hide offer", 20);
    EXPECT_NEAR(shown, 15.0f, 2 * testing::kBonusFrame);
    EXPECT_FALSE(Bonus().isDisplay);
    w.lines.clear();
  }
}

TEST_F(BonusMgrTest, NothingIsOfferedWithoutAnAdvertToPayForItAndOffersWaitForOne) {
  NoAdverts();
  Widgets w;
  Seconds(120);
  EXPECT_TRUE(w.lines.empty()) << ::testing::PrintToString(w.lines);
  // Loaded at last: the offer, the boost and the flyer that were due come at once.
  Adverts(AdMode::Ready);
  Frame();
  EXPECT_EQ(w.lines, (std::vector<std::string>{"offer Speed", "boost", "flyer free"}));
  // The boost offer stays until a boost runs out.
  Seconds(60);
  EXPECT_EQ(w.Of("boost").size(), 1u);
  EXPECT_TRUE(Bonus().IsShowPermanentReward());
}

TEST_F(BonusMgrTest, WithEveryAdvertRemovedOffersComeWithoutALoadedAdvertAndCostNone) {
  NoAdverts();
  SetHasFree(BonusMgr::FREE_BONUS_KEY);
  VexaAdManager::Instance().RemoveAD(RemoveADType::Plus);
  Widgets w;
  Seconds(66);
  EXPECT_EQ(w.Of("offer"), (std::vector<std::string>{"offer DoubleGold"}));
  EXPECT_TRUE(Bonus().IsOfferFree());
  Bonus().TakeBonus(AdType::DoubleGold);
  EXPECT_EQ(Info(AdType::DoubleGold).BonusTime(), 30);
  EXPECT_EQ(SimAdNetwork::Instance().Count(AdKind::Rewarded, AdEvent::ShowAsked), 0);
}

class BonusTutorialTest : public BonusTest {
 protected:
  void SetUp() override {
    bonusStepLevel = 3;  // the offer's step comes at level 3; the flyer's and the boost's at once
    BonusTest::SetUp();
  }
};

TEST_F(BonusTutorialTest, TheOfferWaitsForItsTutorialStepAndTellsTheTutorialOnce) {
  Adverts(AdMode::Ready);
  Widgets w;
  testing::MsgLog teach({SendType::NexTeach});
  Seconds(120);
  EXPECT_TRUE(w.Of("offer").empty());
  EXPECT_EQ(teach.lines.size(), 2u) << "the flyer's and the boost's steps";
  testing::CarStat().SetDataLevel(2);
  Frame();
  EXPECT_EQ(w.Of("offer"), (std::vector<std::string>{"offer Speed"}));
  Seconds(5);
  EXPECT_EQ(teach.lines.size(), 3u);
}

// How an advert ends, against the three requests the manager makes for one: the offer
// taken (after the free one), the boost, and the paid flyer.
enum class Outcome { Nothing, AtOnce, AfterAdvert };

struct AdRow {
  const char* name;
  void (*arrange)();
  Outcome outcome;
  Outcome boost;  // the boost's advert is capped for the day when every advert is removed
};

const AdRow kAdRows[] = {
    {"Watched", [] { SimAdNetwork::Instance().SetMode(AdMode::Watch); }, Outcome::AfterAdvert, Outcome::AfterAdvert},
    {"Skipped", [] { SimAdNetwork::Instance().SetMode(AdMode::Skip); }, Outcome::Nothing, Outcome::Nothing},
    {"FailsToShow", [] { SimAdNetwork::Instance().SetMode(AdMode::Fail); }, Outcome::Nothing, Outcome::Nothing},
    {"NoneLoaded", [] { BonusTest::NoAdverts(); }, Outcome::Nothing, Outcome::Nothing},
    {"AllRemoved",
     [] {
       BonusTest::NoAdverts();
       VexaAdManager::Instance().RemoveAD(RemoveADType::Plus);
     },
     Outcome::AtOnce, Outcome::AtOnce},
    {"AllRemovedWithTheBoostsOfTheDayUsed",
     [] {
       BonusTest::NoAdverts();
       VexaAdManager::Instance().RemoveAD(RemoveADType::LimitDay);
       LocalSave::SetInt("Reward_Plus_DoubleIncome", VexaAdManager::MaxRewardPlusCount);
     },
     Outcome::AtOnce, Outcome::Nothing},
};

void PrintTo(const AdRow& row, std::ostream* os) { *os << row.name; }

// What a request may change.
struct State {
  float times[4];
  int boostCount;
  bool freeOffer, freeFlyer;
  double gold;
  double diamond;
  std::vector<std::string> asks;
  bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* os) {
  *os << "times " << s.times[0] << " " << s.times[1] << " " << s.times[2] << " " << s.times[3] << ", boosts "
      << s.boostCount << ", free " << s.freeOffer << s.freeFlyer << ", gold " << s.gold << ", diamonds " << s.diamond
      << ", asks " << ::testing::PrintToString(s.asks);
}

State Now() {
  BonusMgr& b = BonusMgr::Instance();
  State s{};
  int i = 0;
  for (AdType t : {AdType::Speed, AdType::DoubleGold, AdType::Exp, AdType::Boost}) {
    s.times[i++] = b.GetBonusInfo(t)->BonusTime();
  }
  s.boostCount = b.BoostCount();
  s.freeOffer = b.HasFree(BonusMgr::FREE_BONUS_KEY);
  s.freeFlyer = b.HasFree(BonusMgr::FREE_FLY_KEY);
  s.gold = CurrencyMgr::Instance().Gold();
  s.diamond = CurrencyMgr::Instance().Diamond();
  s.asks = ScreenAsks();
  return s;
}

class BonusAdvertTest : public BonusTest, public ::testing::WithParamInterface<AdRow> {};

TEST_P(BonusAdvertTest, ARequestPaysAsItsAdvertEndsAndOneThatEarnsNothingChangesNothing) {
  SetHasFree(BonusMgr::FREE_BONUS_KEY);
  SetHasFree(BonusMgr::FREE_FLY_KEY);
  testing::LoadTuning(R"({"free_fly_enbale": false})");
  // A paid flyer on screen, its amount shown.
  Adverts(AdMode::Ready);
  Seconds(46);
  ASSERT_FALSE(Bonus().isShowFlyBonus);
  ASSERT_FALSE(Bonus().isFlyFree);
  ASSERT_EQ(Bonus().GetShowFlyNum(), 500);

  struct Request {
    const char* what;
    bool isBoost;
    void (*ask)();
    bool (*paid)(const State& before);
  };
  const Request requests[] = {
      {"the double-gold offer", false, [] { BonusMgr::Instance().TakeBonus(AdType::DoubleGold); },
       [](const State&) { return BonusMgr::Instance().IsGlobalGoldUp(); }},
      {"a boost", true, [] { Send::SendMsg(SendType::ShowBoostAD); },
       [](const State& before) {
         return BonusMgr::Instance().BoostCount() == before.boostCount + 1 &&
                ScreenAsks().back() == "tip icon_moregold Increased earnings! 1";
       }},
      {"the paid flyer", false, [] { Send::SendMsg(SendType::FlyBonusClick, false); },
       [](const State&) { return !ScreenAsks().empty() && ScreenAsks().back() == "fly 500"; }},
  };
  GetParam().arrange();
  for (const Request& r : requests) {
    SCOPED_TRACE(r.what);
    const State before = Now();
    r.ask();
    const Outcome outcome = r.isBoost ? GetParam().boost : GetParam().outcome;
    if (outcome == Outcome::AtOnce) {
      EXPECT_TRUE(r.paid(before));
      continue;
    }
    EXPECT_EQ(Now(), before) << "nothing before the advert's end";
    Seconds(8);  // the clip, its reward and its close
    ASSERT_FALSE(VexaAdManager::Instance().IsPlayingAD());
    if (outcome == Outcome::AfterAdvert) {
      EXPECT_TRUE(r.paid(before));
    } else {
      State after = Now();
      // The running bonuses count on meanwhile; the rest must be as it was.
      for (int i = 0; i < 4; ++i) {
        if (after.times[i] != before.times[i]) after.times[i] += 8;
      }
      EXPECT_EQ(after, before);
      EXPECT_FALSE(r.paid(before));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BonusAdvertTest, ::testing::ValuesIn(kAdRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BonusMgrTest, SixBoostsInARowPayTheirDiamondsOnceAndAnEndedBoostStartsANewSeries) {
  const double diamonds = CurrencyMgr::Instance().Diamond();
  testing::MsgLog counts({SendType::BoostCountChange});
  for (int i = 1; i <= 5; ++i) Bonus().RewardBonus(AdType::Boost);
  EXPECT_EQ(Bonus().BoostCount(), 5);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds);
  Bonus().RewardBonus(AdType::Boost);
  EXPECT_EQ(Bonus().BoostCount(), 0);
  EXPECT_EQ(LocalSave::GetInt(BonusMgr::BOOST_REWARD_COUNT, -1), 0);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 100);
  EXPECT_EQ(ScreenAsks(), (std::vector<std::string>{"burst CollectSuper"}));
  EXPECT_EQ(counts.lines.size(), 6u);
  EXPECT_EQ(Info(AdType::Boost).BonusTime(), 720);

  // The boost offer shows for a series' first boost or when no boost runs.
  Adverts(AdMode::Ready);
  Widgets w;
  Frame();
  EXPECT_TRUE(w.Of("boost").empty());
  Bonus().RewardBonus(AdType::Boost);
  Frame();
  EXPECT_EQ(w.Of("boost").size(), 1u);
  ASSERT_TRUE(Bonus().IsShowPermanentReward());

  // A series broken when the boost runs out: no diamonds for it, and the offer comes back.
  for (int i = 0; i < 3; ++i) Bonus().RewardBonus(AdType::Boost);
  EXPECT_EQ(Bonus().BoostCount(), 4);
  Info(AdType::Boost).SetBonusTime(1);
  Seconds(1);
  EXPECT_FALSE(Bonus().IsGlobalUp(AdType::Boost));
  EXPECT_EQ(Bonus().BoostCount(), 0);
  EXPECT_EQ(LocalSave::GetInt(BonusMgr::BOOST_REWARD_COUNT, -1), 0);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 100);
  EXPECT_EQ(w.Of("boost").size(), 2u);
}

TEST_F(BonusMgrTest, TheSuperManagerCollectsOnlyAFreeFlyerOnScreenForFourSeconds) {
  struct Case {
    const char* what;
    const char* tuning;  // "" for the defaults
    bool freeFlyTaken;   // "Free_Fly_Key" set before
    float onScreen;      // seconds after the flyer showed
    bool flewOff;        // the widget stopped it (ResetFlyBonus) before the collection
    double paid;         // 0: nothing
  };
  const Case cases[] = {
      {"the first flyer, free, after 4 s", "", false, 4.0f, false, 200},
      {"a free flyer before 4 s", "", false, 3.9f, false, 0},
      {"a free flyer gone after 5 s", "", false, 5.0f, true, 0},
      {"a paid flyer", R"({"free_fly_enbale": false})", true, 10.0f, false, 0},
      {"a later free flyer", R"({"free_fly_probability": 1.0})", true, 4.5f, false, 200},
  };
  Adverts(AdMode::Ready);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::LoadTuning(*c.tuning ? c.tuning : "{}");
    LocalSave::SetInt(BonusMgr::FREE_FLY_KEY, c.freeFlyTaken ? 1 : 0);
    Restart();
    Widgets w;
    while (w.Of("flyer free").empty() && w.Of("flyer paid").empty()) Frame();
    Bonus().GetShowFlyNum();  // as the widget does when it comes on screen
    Seconds(c.onScreen);
    if (c.flewOff) Send::SendMsg(SendType::ResetFlyBonus);
    const double gold = CurrencyMgr::Instance().Gold();
    Bonus().AutoRunData();
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold + c.paid);
    EXPECT_EQ(w.Of("SuperMgrClickFly").size(), c.paid > 0 ? 1u : 0u);
    if (c.paid > 0) {
      EXPECT_TRUE(Bonus().HasFree(BonusMgr::FREE_FLY_KEY));
      // Collected: a second call in the same frame pays nothing more.
      Bonus().AutoRunData();
      EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold + c.paid);
    }
  }
}

TEST_F(BonusMgrTest, TheFlyerPaysTwoPercentOfAMinutesEarningsAtLeast500AndAFreeOneAFifthAtLeast200) {
  struct Case {
    double perMinute;  // what world 0 earns a minute
    bool free;
    double shown;
  };
  const double share = static_cast<double>(0.02f);
  const Case cases[] = {
      {0, false, 500},
      {0, true, 200},
      {20000, true, 200},  // 400 → 500 → 100 → 200
      {100000, false, 100000 * share},
      {100000, true, 100000 * share * static_cast<double>(0.2f)},
  };
  static double perMinute = 0;
  WorldLinks& links = WorldLinks::Get();
  links.minuteEarnTimes = [](int w) { return w == 0 ? 1.0f : 0.0f; };
  links.timesEarn = [](int) { return perMinute; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.perMinute) + (c.free ? " free" : " paid"));
    perMinute = c.perMinute;
    Bonus().isFlyFree = c.free;
    EXPECT_EQ(Bonus().GetShowFlyNum(), c.shown);
    EXPECT_EQ(Bonus().flyNum, c.shown);
    // The free one collected by a tap: its window shows the amount, closing it pays it.
    ScreenAsks().clear();
    Send::SendMsg(SendType::FreeFlyClick);
    ASSERT_EQ(ScreenAsks(), (std::vector<std::string>{"fly " + Util::FormatDouble(c.shown)}));
    const double gold = CurrencyMgr::Instance().Gold();
    Send::SendMsg(SendType::CollectFlyBonus, c.shown);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), std::round(gold + c.shown)) << "gold is whole";
    EXPECT_EQ(ScreenAsks().back(), "burst collect");
  }
  links.minuteEarnTimes = nullptr;
  links.timesEarn = nullptr;
}

TEST_F(BonusMgrTest, DamagedStoredCountersAreRepairedWithOneLogLine) {
  struct Case {
    const char* key;
    int stored;
    int used;
  };
  const Case cases[] = {
      {"Bonus_Index", 0, 0},        {"Bonus_Index", 2, 2},  {"Bonus_Index", 3, 0},
      {"Bonus_Index", 7, 1},        {"Bonus_Index", -1, 1}, {"Bonus_Index", -300, 1},
      {"BOOST_REWARD_COUNT", 5, 5}, {"BOOST_REWARD_COUNT", 6, 0}, {"BOOST_REWARD_COUNT", -2, 0},
  };
  SetHasFree(BonusMgr::FREE_BONUS_KEY);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.stored));
    LocalSave::SetInt(c.key, c.stored);
    LogCapture log;
    Restart();
    const bool index = std::string(c.key) == "Bonus_Index";
    EXPECT_EQ(index ? Bonus().BonusIndex() : Bonus().BoostCount(), c.used);
    EXPECT_EQ(LocalSave::GetInt(c.key, -99), c.used) << "the repair is saved";
    EXPECT_EQ(log.Count(LogLevel::Warning), c.used == c.stored ? 0 : 1);
    if (index) {
      const AdType expected[] = {AdType::Speed, AdType::DoubleGold, AdType::Exp};
      EXPECT_EQ(Bonus().GetShowBonusInfo()->BonusType(), expected[c.used]);
    }
    LocalSave::SetInt("Bonus_Index", 1);
    LocalSave::SetInt("BOOST_REWARD_COUNT", 0);
  }
}

TEST_F(BonusMgrTest, ATypeWithoutABonusIsLoggedAndLeftNeutral) {
  LogCapture log;
  EXPECT_EQ(Bonus().GetBonusInfo(AdType::Spin), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "BonusInfo is null Spin"));
  EXPECT_EQ(Bonus().GetGlobalValue(AdType::LevelUp), 1.0f);
  EXPECT_FALSE(Bonus().IsGlobalUp(AdType::Refit));
  Send::SendMsg(SendType::RewardBonus, static_cast<int>(AdType::Sign));
  Send::SendMsg(SendType::RewardBonus, 99);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "BonusInfo is null 99"));
  for (AdType t : {AdType::Speed, AdType::DoubleGold, AdType::Exp, AdType::Boost}) {
    EXPECT_FALSE(Bonus().IsGlobalUp(t)) << AdTypeName(t);
  }
}

}  // namespace
}  // namespace lapyard
