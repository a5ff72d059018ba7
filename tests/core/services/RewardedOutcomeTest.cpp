// Every way a rewarded request can end, against the kinds of request: what runs (the
// reward, the failure action or nothing), when it runs, and that a request that earns
// nothing leaves the caller and the daily counts as they were, with nothing left behind
// that a later advert could run.
#include <gtest/gtest.h>

#include <tuple>

#include "core/services/AdsFixture.h"

namespace lapyard::test {
namespace {

enum class Result {
  Nothing,      // no reward, no failure action
  AtOnce,       // the reward within the request, without an advert
  AfterAdvert,  // the reward once the advert has played to its end
  Failed,       // the failure action, no reward
};

struct Row {
  const char* name;
  void (*arrange)(AdsFixture&);
  // Runs one second after the request (the player's doing).
  void (*meanwhile)(AdsFixture&);
  Result plain;   // Speed, LevelUp, Offline: never capped
  Result capped;  // DoubleIncome, NewSkin: capped per day with all adverts removed
};

void Nothing(AdsFixture&) {}
void Ready(AdsFixture&) { SimAdNetwork::Instance().SetMode(AdMode::Ready); }

const Row kRows[] = {
    {"Ready", Ready, Nothing, Result::AfterAdvert, Result::AfterAdvert},
    {"Watch", [](AdsFixture&) { SimAdNetwork::Instance().SetMode(AdMode::Watch); }, Nothing, Result::AfterAdvert,
     Result::AfterAdvert},
    {"LoadingFromNow", [](AdsFixture&) { SimAdNetwork::Instance().SetMode(AdMode::Loading); }, Nothing,
     Result::Nothing, Result::Nothing},
    {"PlayerBeforeTheFirstLoad", Nothing, Nothing, Result::Nothing, Result::Nothing},
    {"Skip", [](AdsFixture&) { SimAdNetwork::Instance().SetMode(AdMode::Skip); }, Nothing, Result::Nothing,
     Result::Nothing},
    {"ClosedByThePlayerBeforeTheEnd", Ready,
     [](AdsFixture& f) {
       f.Seconds(2.5);
       EXPECT_TRUE(SimAdNetwork::Instance().CloseByPlayer());
     },
     Result::Nothing, Result::Nothing},
    {"FailsToShow", [](AdsFixture&) { SimAdNetwork::Instance().SetMode(AdMode::Fail); }, Nothing, Result::Failed,
     Result::Failed},
    {"Plus", [](AdsFixture&) { VexaAdManager::Instance().RemoveAD(RemoveADType::Plus); }, Nothing, Result::AtOnce,
     Result::AtOnce},
    {"LimitDay", [](AdsFixture&) { VexaAdManager::Instance().RemoveAD(RemoveADType::LimitDay); }, Nothing,
     Result::AtOnce, Result::AtOnce},
    {"PlusWithTheDailyCapReached",
     [](AdsFixture&) {
       VexaAdManager::Instance().RemoveAD(RemoveADType::Plus);
       LocalSave::SetInt("Reward_Plus_DoubleIncome", 10);
       LocalSave::SetInt("Reward_Plus_NewSkin", 10);
     },
     Nothing, Result::AtOnce, Result::Nothing},
    {"OlderWithAnAdvertLoaded",
     [](AdsFixture& f) {
       VexaAdManager::Instance().RemoveAD(RemoveADType::Older);
       Ready(f);
     },
     Nothing, Result::AfterAdvert, Result::AfterAdvert},
    {"OlderWithNothingLoaded", [](AdsFixture&) { VexaAdManager::Instance().RemoveAD(RemoveADType::Older); }, Nothing,
     Result::Nothing, Result::Nothing},
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

constexpr AdType kKinds[] = {AdType::Speed, AdType::LevelUp, AdType::Offline, AdType::DoubleIncome, AdType::NewSkin};

// What the requester keeps: the reward adds to it, the failure action counts.
struct Caller {
  double gold = 100;
  int failures = 0;
};

class RewardedOutcome : public AdsFixture, public ::testing::WithParamInterface<std::tuple<Row, AdType>> {};

TEST_P(RewardedOutcome, RunsWhatTheOutcomeEarnsAndLeavesEverythingElseAsItWas) {
  const auto& [row, kind] = GetParam();
  const bool cappedKind = kind == AdType::DoubleIncome || kind == AdType::NewSkin;
  const Result want = cappedKind ? row.capped : row.plain;
  Start();
  row.arrange(*this);
  const int countBefore = Ads().GetRewardPlusCount(kind);
  const long showsBefore = Net().Count(AdKind::Rewarded, AdEvent::ShowAsked);

  Caller caller;
  Ads().ShowRewardAD(kind, [&caller] { caller.gold += 300; }, [&caller] { ++caller.failures; });
  EXPECT_EQ(caller.gold, want == Result::AtOnce ? 400 : 100) << "within the request";
  row.meanwhile(*this);
  Seconds(4);
  EXPECT_EQ(caller.gold, want == Result::AtOnce ? 400 : 100) << "while an advert could still be playing";
  Seconds(6);

  const bool rewarded = want == Result::AtOnce || want == Result::AfterAdvert;
  EXPECT_EQ(caller.gold, rewarded ? 400 : 100);
  EXPECT_EQ(caller.failures, want == Result::Failed ? 1 : 0);
  EXPECT_FALSE(Ads().IsPlayingAD());
  const bool advertAsked = want == Result::AfterAdvert || want == Result::Failed ||
                           std::string_view(row.name) == "Skip" ||
                           std::string_view(row.name) == "ClosedByThePlayerBeforeTheEnd";
  EXPECT_EQ(Net().Count(AdKind::Rewarded, AdEvent::ShowAsked) - showsBefore, advertAsked ? 1 : 0);
  // Only a reward granted without an advert counts towards the daily cap, and only for the
  // capped kinds.
  const bool counted = want == Result::AtOnce && cappedKind;
  EXPECT_EQ(Ads().GetRewardPlusCount(kind), countBefore + (counted ? 1 : 0));

  // Nothing of the request is left to run: a later advert pays only its own requester.
  Caller later;
  Net().SetMode(AdMode::Watch);
  Ads().ShowRewardAD(AdType::Spin, [&later] { later.gold += 1; });
  Seconds(10);
  EXPECT_EQ(caller.gold, rewarded ? 400 : 100);
  EXPECT_EQ(caller.failures, want == Result::Failed ? 1 : 0);
  EXPECT_EQ(later.gold, 101);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Row, AdType>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::string(AdTypeName(std::get<1>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(Table, RewardedOutcome, ::testing::Combine(::testing::ValuesIn(kRows), ::testing::ValuesIn(kKinds)),
                         CaseName);

}  // namespace
}  // namespace lapyard::test
