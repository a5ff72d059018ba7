#pragma once
// The whole game on the headless backend for a benchmark program: made once, started (the
// tables loaded, every manager initialised, play begun) and kept for the process, so every
// benchmark of the program measures the same warmed-up game.
//
//   BenchGame& g = bench::StartedGame([](BenchGame& g) { /* set up, play a while */ });

#include <memory>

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

}  // namespace bench
