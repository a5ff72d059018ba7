#pragma once
// The ads stack on its own: the ad layer driving our simulated network, the ads door above
// it, a save in memory and a hand-moved clock. Frames are 1/64 s, which float and the
// clock's microseconds hold exactly; the routines (the reward's short wait) advance with
// them. The messages the door posts are written down by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/routine/Routine.h"
#include "services/AdManager.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"

namespace lapyard::test {

class AdsFixture : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 64.0f;
  static constexpr int64_t kStart = 1766491200;  // 2025-12-23 12:00:00 UTC

  void SetUp() override {
    LocalSave::UseStore(&store);
    clock.SetUtcMicros(kStart * 1000000);
    engine::Clock::SetCurrent(&clock);
    for (SendType t : {SendType::RewadPlusCountChange, SendType::RemoveADLimitDayStateChange}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&AdsFixture::OnMsg>(this));
    }
  }
  void TearDown() override {
    Send::UnregisterReceiver(this);
    engine::Clock::SetCurrent(nullptr);
    LocalSave::UseStore(nullptr);
  }

  // The ad layer's start, then the door's, as the game starts them.
  void Start() {
    AdManager::Instance().Init();
    VexaAdManager::Instance().Init();
  }
  // The door again on the same save, as after a restart.
  void RestartDoor() {
    VexaAdManager::Instance().ClearMsg();
    VexaAdManager::Instance().Init();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.AdvanceSeconds(kFrame);
      engine::Time().Advance(kFrame, false);
      AdManager::Instance().Step(kFrame, kFrame);
      VexaAdManager::Instance().Update();
      engine::Routines::Main().Advance(kFrame, kFrame);
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 64.0 + 0.5)); }

  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(messages);
    return out;
  }

  static SimAdNetwork& Net() { return SimAdNetwork::Instance(); }
  static VexaAdManager& Ads() { return VexaAdManager::Instance(); }
  static AdManager& Layer() { return AdManager::Instance(); }

  engine::MemoryPrefStore store;
  engine::ManualClock clock;
  std::vector<std::string> messages;

 private:
  static void OnMsg(void* self, const MsgArgs& args) {
    std::string text(SendTypeName(args.message()));
    if (args.KindAt(0) == MsgArg::Kind::Bool) text += args.Bool(0) ? " true" : " false";
    static_cast<AdsFixture*>(self)->messages.push_back(text);
  }
};

}  // namespace lapyard::test
