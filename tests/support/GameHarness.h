#pragma once
// A fresh game on the headless backend: an in-memory store that counts its flushes, a
// manual clock and a fixed seed. Each test case runs in a process of its own, so the
// process-wide managers start fresh with it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "game/Launch.h"
#include "game/LifecycleTrace.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lapyard::testing {

// Counts flushes, so tests can tell what reached the disk; with `failWith` set, every
// flush fails for that cause (a full disk, a read-only one ...) and keeps its changes.
class CountingStore final : public engine::PrefStore {
 public:
  bool HasKey(std::string_view k) const override { return mem.HasKey(k); }
  int32_t GetInt(std::string_view k, int32_t d) const override { return mem.GetInt(k, d); }
  float GetFloat(std::string_view k, float d) const override { return mem.GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) const override { return mem.GetString(k, d); }
  void SetInt(std::string_view k, int32_t v) override { mem.SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { mem.SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { mem.SetString(k, v); }
  void DeleteKey(std::string_view k) override { mem.DeleteKey(k); }
  void DeleteAll() override { mem.DeleteAll(); }
  bool Flush() override {
    ++flushes;
    if (failWith != engine::StoreFault::None) return false;
    return mem.Flush();
  }
  engine::StoreFault LastFault() const override { return failWith; }
  void ForEachEntry(const std::function<void(const std::string&, const engine::PrefVariant&)>& visit) const override {
    mem.ForEachEntry(visit);
  }
  engine::MemoryPrefStore mem;
  int flushes = 0;
  engine::StoreFault failWith = engine::StoreFault::None;
};

// Records the lifecycle calls ("Init BattleMgr", ...) and the messages it is told to hear
// ("msg SaveData"), in one list, in the order they happened.
class Recorder {
 public:
  Recorder() { SetLifecycleListener(&Recorder::OnCall, this); }
  ~Recorder() {
    SetLifecycleListener(nullptr, nullptr);
    Send::UnregisterReceiver(this);
  }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void Hear(std::initializer_list<SendType> types) {
    for (SendType t : types) Send::RegisterMsg(t, BroadcastCallBack::Function<&Recorder::OnMsg>(this));
  }
  // The recorded entries that start with the prefix, in order.
  std::vector<std::string> With(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }

  std::vector<std::string> calls;

 private:
  static void OnCall(void* self, std::string_view call) { static_cast<Recorder*>(self)->calls.emplace_back(call); }
  static void OnMsg(void* self, const MsgArgs& args) {
    static_cast<Recorder*>(self)->calls.push_back("msg " + std::string(SendTypeName(args.message())));
  }
};

struct GameHarness {
  explicit GameHarness(engine::DisplayInfo display = {}, float dt = 1.0f / 60.0f) : backend(dt, display) {
    engine::Clock::SetCurrent(&clock);
    engine::Random::Global().Seed(12345);
    LocalSave::UseStore(&store);
    game = std::make_unique<Game>(backend);
  }
  ~GameHarness() {
    LocalSave::UseStore(nullptr);
    engine::Clock::SetCurrent(nullptr);
  }
  // Frames until the start-up routine has finished (bounded: a hang fails the test).
  bool StartUp(int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (game->launch().started()) return true;
      game->Frame();
    }
    return game->launch().started();
  }

  CountingStore store;
  engine::ManualClock clock{1766491200000000};  // 2025-12-23 12:00:00 UTC
  engine::HeadlessBackend backend;
  std::unique_ptr<Game> game;
};

}  // namespace lapyard::testing
