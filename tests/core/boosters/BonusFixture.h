#pragma once
// The bonuses without a game: the economy and the tutorial (the boosters' three steps due
// at once unless a test says otherwise), the ads door on our simulated network, the bonus
// manager initialised after them as the game does, frames stepped in the game's order, a
// log of the messages the widgets hear, and a record of the windows and reward bursts
// asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/BonusMgr.h"
#include "core/save/LocalSave.h"
#include "core/economy/ProgressFixture.h"
#include "economy/ScreenLinks.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/routine/Routine.h"
#include "services/AdManager.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"
#include "station/EffectLinks.h"

namespace lapyard::testing {

inline constexpr float kBonusFrame = 1.0f / 64.0f;  // exact in binary: 64 frames are one second

// What the manager asked of the screen: "fly 500", "tip icon_moregold Increased earnings! 1",
// "burst collect".
inline std::vector<std::string>& ScreenAsks() {
  static std::vector<std::string> asks;
  return asks;
}

class BonusTest : public ::testing::Test {
 public:
  // The boosters' steps: Car level reached from the start (level 1) and no time to count.
  void SetUp() override {
    TeachRow(TeachMgr::TEACH_FLY_BONUS, flyStepLevel, 0, "TeachFlyBonus");
    TeachRow(TeachMgr::TEACH_BONUS, bonusStepLevel, 0, "TeachBonus");
    TeachRow(TeachMgr::TEACH_BOOST, boostStepLevel, 0, "TeachBoost");
    clock.SetUtcMicros(int64_t{1766491200} * 1000000);  // 2025-12-23 12:00:00 UTC
    engine::Clock::SetCurrent(&clock);
    ScreenAsks().clear();
    AdManager::Instance().Init();
    BootProgress();
    ScreenLinks& screen = ScreenLinks::Get();
    screen.openFlyWin = [](double amount) { ScreenAsks().push_back("fly " + Util::FormatDouble(amount)); };
    screen.openRewardTip = [](std::string_view sprite, std::string_view key, float scale) {
      ScreenAsks().push_back("tip " + std::string(sprite) + " " + std::string(key) + " " +
                             Util::FormatDouble(scale));
    };
    EffectLinks::Get().createRewardBurst = [](std::string_view type) {
      ScreenAsks().push_back("burst " + std::string(type));
    };
    BonusMgr::Instance().Init();
    VexaAdManager::Instance().Init();
    BonusMgr::Instance().StartBattle();
  }
  void TearDown() override { engine::Clock::SetCurrent(nullptr); }

  // A free first offer or flyer already taken, as an earlier session left it.
  static void SetHasFree(std::string_view key) { LocalSave::SetInt(key, 1); }
  // No advert is to be had: none loaded, and every load comes back empty.
  static void NoAdverts() {
    LoadTuning(R"({"ad_fill_rate": 0})");
    SimAdNetwork::Instance().SetMode(AdMode::Loading);
  }
  // How the next adverts behave (loaded at once, watched to the end, skipped ...).
  static void Adverts(AdMode mode) { SimAdNetwork::Instance().SetMode(mode); }

  static BonusMgr& Bonus() { return BonusMgr::Instance(); }
  static BonusInfo& Info(AdType type) { return *BonusMgr::Instance().GetBonusInfo(type); }

  // One frame as the game runs it: the bonuses first, the ads door last, the ad layer on
  // the start-up object, then the routines.
  void Frame(float dt = kBonusFrame) {
    clock.AdvanceSeconds(dt);
    engine::Time().Advance(dt, false);
    BonusMgr::Instance().Update();
    VexaAdManager::Instance().Update();
    AdManager::Instance().Step(dt, dt);
    engine::Routines::Main().Advance(dt, dt);
  }
  void Seconds(float seconds) {
    const int frames = static_cast<int>(seconds / kBonusFrame + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
  }

  // The manager as a new start finds it: the handlers of the old one go, the save stays.
  static void Restart() {
    BonusMgr::Instance().Clear();
    BonusMgr::Instance().Init();
    BonusMgr::Instance().StartBattle();
  }

  engine::ManualClock clock;
  int flyStepLevel = 1;
  int bonusStepLevel = 1;
  int boostStepLevel = 1;
};

}  // namespace lapyard::testing
