#pragma once
// The skins without a game: the economy, the clock's time away, the ads door on our
// simulated network, and the skin manager initialised after the clock as the game does.
// Frames are 1/64 s, which float and the clock's microseconds hold exactly. A restart
// keeps the save and measures the time away from the last save, as a real one does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/SkinLinks.h"
#include "boosters/SkinMgr.h"
#include "core/bus/Send.h"
#include "core/economy/EconomyFixture.h"
#include "core/save/LocalSave.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/routine/Routine.h"
#include "services/AdManager.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"

namespace lapyard::testing {

inline constexpr float kSkinFrame = 1.0f / 64.0f;

// What the manager asked of the windows: "new car 10", "skin tip".
inline std::vector<std::string>& SkinScreen() {
  static std::vector<std::string> asks;
  return asks;
}

class SkinTest : public ::testing::Test {
 public:
  void SetUp() override {
    clock.SetUtcMicros(int64_t{1766491200} * 1000000);  // 2025-12-23 12:00:00 UTC
    engine::Clock::SetCurrent(&clock);
    SkinScreen().clear();
    SkinLinks& links = SkinLinks::Get();
    links.openNewCarWin = [](std::string_view text) { SkinScreen().push_back("new car " + std::string(text)); };
    links.openSkinTip = [] { SkinScreen().push_back("skin tip"); };
    AdManager::Instance().Init();
    BootEconomy();
    TimeMgr::Instance().Init();
    SkinMgr::Instance().Init();
    VexaAdManager::Instance().Init();
  }
  void TearDown() override { engine::Clock::SetCurrent(nullptr); }

  void Frame(float dt = kSkinFrame) {
    clock.AdvanceSeconds(dt);
    engine::Time().Advance(dt, false);
    SkinMgr::Instance().Update();
    VexaAdManager::Instance().Update();
    AdManager::Instance().Step(dt, dt);
    engine::Routines::Main().Advance(dt, dt);
  }
  void Seconds(float seconds) {
    const int frames = static_cast<int>(seconds / kSkinFrame + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
  }

  // The game ends now (its quit record written) and starts again `away` seconds later by
  // the wall clock (negative: the clock was set back meanwhile).
  void Restart(double away) {
    TimeMgr::Instance().RecordQuitTime();
    clock.AdvanceSeconds(away);
    TimeMgr::Instance().Clear();
    SkinMgr::Instance().Clear();
    TimeMgr::Instance().Init();
    SkinMgr::Instance().Init();
  }

  static SkinMgr& Skins() { return SkinMgr::Instance(); }
  static void Get(CatchType type) { Send::SendMsg(SendType::AddNewSkin, static_cast<int32_t>(type)); }
  static void Adverts(AdMode mode) { SimAdNetwork::Instance().SetMode(mode); }
  // Every skin's level, by index.
  static std::vector<int> Levels() {
    std::vector<int> out;
    for (int i = 0; i < SkinMgr::SKIN_COUNT; ++i) out.push_back(Skins().GetSkinInfo(i)->Level());
    return out;
  }

  engine::ManualClock clock;
};

}  // namespace lapyard::testing
