#pragma once
// The whole game on the headless backend for a benchmark program: made once, started (the
// tables loaded, every manager initialised, play begun) and kept for the process, so every
// benchmark of the program measures the same warmed-up game.
//
//   BenchGame& g = bench::StartedGame([](BenchGame& g) { /* set up, play a while */ });

#include <memory>

#include "core/save/LocalSave.h"
#include "engine/base/Clock.h"
#include "engine/prefs/MemoryPrefStore.h"

#include "app/Game.h"
#include "game/Launch.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "economy/BottomDataMgr.h"
#include "economy/WaitingMgr.h"

namespace bench {

struct BenchGame {
  engine::HeadlessBackend backend;
  std::unique_ptr<lapyard::Game> game;
};

// The first call makes and starts the game and runs setUp on it; later calls return it.
template <class SetUp>
BenchGame& StartedGame(SetUp&& setUp) {
  static BenchGame* g = [&] {
    auto* made = new BenchGame;
    made->game = std::make_unique<lapyard::Game>(made->backend);
    while (!made->game->launch().started()) made->game->Frame();
    setUp(*made);
    return made;
  }();
  return *g;
}

// World 0 at its busiest: all 24 spaces bought, and the waiting area and queue at their top
// levels, so customers come fast enough for every wave to take nearly the whole lot.
inline void FillWorldZero() {
  for (int i = 0; i < 23; ++i) lapyard::BottomDataMgr::Instance().GetDatas(0).carData->FreeUpgrade();
  const lapyard::WaitData wait = lapyard::WaitingMgr::Instance().GetWaitData(0);
  wait.customersInfo->SetDataLevel(wait.customersInfo->maxLevel);
  wait.QueueInfo->SetDataLevel(wait.QueueInfo->maxLevel);
}

// The game on a tall phone's screen (1080 × 2400) with an in-memory store and a fixed clock,
// started and with the loading window faded out: what the UI benchmarks measure. Made on
// the first call and kept for the process.
struct BootedPhone {
  engine::MemoryPrefStore store;
  engine::ManualClock clock{1766491200000000};
  engine::HeadlessBackend backend{1.0f / 60.0f, engine::DisplayInfo{1080, 2400, 60}};
  std::unique_ptr<lapyard::Game> game;

  BootedPhone() {
    engine::Clock::SetCurrent(&clock);
    lapyard::LocalSave::UseStore(&store);
    game = std::make_unique<lapyard::Game>(backend);
    for (int i = 0; i < 600 && !game->launch().started(); ++i) game->Frame();
    for (int i = 0; i < 60; ++i) game->Frame();
  }
};

inline BootedPhone& PhoneGame() {
  static BootedPhone* booted = new BootedPhone();
  return *booted;
}

}  // namespace bench
