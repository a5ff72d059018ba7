// The booster widgets' share of a frame on a tall phone: an advert offer on screen with its
// ring emptying every frame, the boost button slid in with a running boost counting down,
// the three bonus chips counting down, and a flyer roaming over the station (its flights,
// tilts and waits). Each timed step is a whole game frame with the UI's layout and draw
// list. A flyer or offer that has left is sent again outside the timing, so every timed
// frame has all of them on screen. Heap allocations are counted: the widgets make none.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "BenchGame.h"
#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "economy/TeachMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/ui/UiSystem.h"
#include "ui/BonusPanelProxy.h"
#include "ui/FlyBonusProxy.h"
#include "ui/MainWindow.h"

namespace {

using lapyard::AdType;
using lapyard::BonusMgr;

struct Widgets {
  lapyard::BonusPanelProxy* offer = nullptr;
  lapyard::FlyBonusProxy* flyer = nullptr;
};

Widgets SetUp(lapyard::Game& game) {
  // The boost's step reached; the free offer had, so offers need adverts and run out.
  lapyard::TeachInfo& boost = lapyard::TeachMgr::Instance().GetTeachInfo(lapyard::TeachMgr::TEACH_BOOST);
  while (!boost.IsEnoguhLevel()) lapyard::BottomDataMgr::Instance().GetDatas(0).carData->FreeUpgrade();
  BonusMgr& bonus = BonusMgr::Instance();
  bonus.SetHasFree(BonusMgr::FREE_BONUS_KEY, true);
  bonus.SetHasFree(BonusMgr::FREE_FLY_KEY, true);
  for (AdType t : {AdType::Speed, AdType::DoubleGold, AdType::Exp, AdType::Boost}) {
    bonus.GetBonusInfo(t)->SetBonusTime(lapyard::BonusInfo::maxBoostTime);
    bonus.GetBonusInfo(t)->Reward();
  }
  engine::GameObject& main = lapyard::MainWindow::Instance()->gameObject();
  Widgets w;
  w.offer = main.FindComponent<lapyard::BonusPanelProxy>("Root/TopPanel/Bonus");
  w.flyer = main.FindComponent<lapyard::FlyBonusProxy>("Root/BottomPanel/btnFlyBonus");
  for (int i = 0; i < 120; ++i) game.Frame();
  return w;
}

// An offer the way the manager makes one: its countdown and its ring.
void Offer() {
  BonusMgr& bonus = BonusMgr::Instance();
  bonus.curWaitTime = BonusMgr::bonusDisplayTime;
  bonus.isDisplay = true;
  bonus.isShow = false;
  lapyard::Send::SendMsg(lapyard::SendType::ShowBonusView, bonus.GetBonusInfo(AdType::Speed));
}

void BM_BoosterWidgetsFrame(benchmark::State& state) {
  bench::BootedPhone& phone = bench::PhoneGame();
  lapyard::Game& game = *phone.game;
  engine::UiSystem& ui = game.ui();
  static const Widgets w = SetUp(game);
  auto refill = [&] {
    if (!w.flyer->shown()) lapyard::Send::SendMsg(lapyard::SendType::ShowFlyBonus, false);
    if (!w.offer->showing()) Offer();
  };
  auto frame = [&] {
    game.Frame();
    ui.Layout();
    benchmark::DoNotOptimize(ui.BuildDrawList().cmds.size());
  };
  // Warm up: the first flights, tilts and countdown texts.
  for (int i = 0; i < 600; ++i) {
    refill();
    frame();
  }
  long allocs = 0;
  long allocating = 0;
  const double start = engine::Time().time;
  for (auto _ : state) {
    if (!w.flyer->shown() || !w.offer->showing()) {
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
    const long before = bench::Allocations();
    frame();
    const long made = bench::Allocations() - before;
    allocs += made;
    allocating += made > 0;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  // Frames that allocated at all, against the minutes played: the autosave every 30
  // seconds makes two such frames a minute, none of them the widgets'.
  state.counters["allocating_frames"] = static_cast<double>(allocating);
  state.counters["minutes"] = (engine::Time().time - start) / 60.0;
  state.counters["flyer_shown"] = w.flyer->shown() ? 1 : 0;
}
BENCHMARK(BM_BoosterWidgetsFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
