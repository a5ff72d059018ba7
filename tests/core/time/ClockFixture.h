#pragma once
// A clock manager on a save in memory and a hand-moved clock, with the messages it posts
// written down as text ("CheckOffline 40", "RefreshRewardPlusTime 01:45:00").

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/time/TimeMgr.h"
#include "engine/base/CivilTime.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lapyard::test {

// UTC from the hand-moved value, the local offset from any other clock's rule.
class ZoneClock final : public engine::Clock {
 public:
  explicit ZoneClock(const engine::Clock& zone) : zone_(zone) {}
  int64_t UtcMicros() const override { return utc_; }
  int64_t LocalOffsetSeconds(int64_t utcMicros) const override { return zone_.LocalOffsetSeconds(utcMicros); }
  void SetUtcSeconds(int64_t s) { utc_ = s * 1000000; }
  void AdvanceMicros(int64_t us) { utc_ += us; }

 private:
  const engine::Clock& zone_;
  int64_t utc_ = 0;
};

class ClockFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kOffset = 3600;  // the fixed zone of the manual clock: UTC+1

  void SetUp() override {
    LocalSave::UseStore(&store);
    engine::Clock::SetCurrent(&clock);
    for (SendType t : {SendType::RefreshDaily, SendType::SkipDaily, SendType::CheckOffline,
                       SendType::RefreshOfflineTime, SendType::RefreshRewardPlusTime}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&ClockFixture::OnMsg>(this));
    }
  }
  void TearDown() override {
    Send::UnregisterReceiver(this);
    engine::Clock::SetCurrent(nullptr);
    LocalSave::UseStore(nullptr);
  }

  // Sets the manual clock to a local civil time of its UTC+1 zone.
  void SetLocal(int year, int month, int day, int hour, int minute, int second) {
    clock.SetOffsetSeconds(kOffset);
    clock.SetUtcMicros((engine::CivilTime{year, month, day, hour, minute, second}.ToUnixSeconds() - kOffset) * 1000000);
  }

  // A fresh manager on the same save, as after a restart.
  TimeMgr& Start() {
    mgr = std::make_unique<TimeMgr>();
    mgr->Init();
    return *mgr;
  }

  // Frames of 1/64 s, a step that float and the clock's microseconds hold exactly: the
  // frame time and the clock move together, 64 frames to the second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.AdvanceSeconds(1.0 / 64.0);
      engine::Time().Advance(1.0f / 64.0f, false);
      mgr->Update();
    }
  }

  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(messages);
    return out;
  }

  engine::MemoryPrefStore store;
  engine::ManualClock clock;
  std::unique_ptr<TimeMgr> mgr;
  std::vector<std::string> messages;

 private:
  static void OnMsg(void* self, const MsgArgs& args) {
    std::string text(SendTypeName(args.message()));
    if (args.KindAt(0) == MsgArg::Kind::Long) text += " " + std::to_string(args.Long(0));
    if (args.KindAt(0) == MsgArg::Kind::String) text += " " + std::string(args.Str(0));
    static_cast<ClockFixture*>(self)->messages.push_back(text);
  }
};

}  // namespace lapyard::test
