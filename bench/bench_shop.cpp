// The shop's costs. A whole headless frame with the shop open and the store's confirm
// dialog over it, with the shop open alone, and with nothing open: the dialog is polled
// every frame and must cost next to nothing, nor allocate. And one purchase from the store's answer
// to its grant (the receipt read and checked, the grant and its order id saved, the
// transaction completed), on a store and purchase layer of their own over a save in memory.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "app/Game.h"
#include "core/save/LocalSave.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/Launch.h"
#include "economy/IAPManager.h"
#include "services/SimStore.h"
#include "services/VexaIAPManager.h"
#include "ui/StoreOverlay.h"
#include "ui/WindowMgr.h"

namespace {

using namespace lapyard;

struct ShopGame {
  engine::MemoryPrefStore store;
  engine::ManualClock clock{1766491200000000};
  engine::HeadlessBackend backend;
  std::unique_ptr<Game> game;

  ShopGame() {
    engine::Clock::SetCurrent(&clock);
    LocalSave::UseStore(&store);
    store.SetInt("TeachCar", 1);
    game = std::make_unique<Game>(backend);
    for (int i = 0; i < 600 && !game->launch().started(); ++i) game->Frame();
    for (int i = 0; i < 120; ++i) game->Frame();
  }
};

ShopGame& Boot() {
  static ShopGame* g = new ShopGame();
  return *g;
}

void Frames(benchmark::State& state, bool shop, bool dialog) {
  ShopGame& g = Boot();
  WindowMgr& windows = WindowMgr::Instance();
  if (!dialog) SimStore::Instance().Confirm(false);
  if (shop && !windows.IsOpen("PurchWindow")) windows.OpenWindow("PurchWindow");
  if (!shop) windows.CloseWindow("PurchWindow");
  for (int i = 0; i < 60; ++i) g.game->Frame();
  if (dialog && !SimStore::Instance().dialog().open) IAPManager::Instance().Purchase("lapyard.diamonds.small");
  for (int i = 0; i < 60; ++i) g.game->Frame();
  const bool shown = StoreOverlay::Instance() && StoreOverlay::Instance()->shown();
  if (shown != dialog) state.SkipWithError("the dialog is not as asked");
  long allocs = 0;
  for (auto _ : state) {
    const long start = bench::Allocations();
    g.game->Frame();
    allocs += bench::Allocations() - start;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}

void BM_FrameWithStoreDialog(benchmark::State& state) { Frames(state, true, true); }
void BM_FrameWithShopOpen(benchmark::State& state) { Frames(state, true, false); }
void BM_FrameWithoutShop(benchmark::State& state) { Frames(state, false, false); }
BENCHMARK(BM_FrameWithStoreDialog);
BENCHMARK(BM_FrameWithShopOpen);
BENCHMARK(BM_FrameWithoutShop);

class Grants : public IAPListener {
 public:
  void OnStateChanged() override {}
  void OnPurchasePending(std::string_view) override {}
  void OnPurchaseSuccess(std::string_view, int) override { ++succeeded; }
  void OnPurchaseFailed(std::string_view) override {}
  bool OnReward(const IAPData& data, int count, int64_t) override {
    diamonds += data.rewardNum * count;
    return true;
  }
  void OnRestoreResult(bool) override {}
  long succeeded = 0;
  long diamonds = 0;
};

void BM_PurchaseToGrant(benchmark::State& state) {
  engine::MemoryPrefStore save;
  engine::ManualClock clock{1766491200000000};
  engine::Clock::SetCurrent(&clock);
  LocalSave::UseStore(&save);
  SimStore store;
  VexaIAPManager layer;
  Grants grants;
  layer.UseService(&store);
  layer.SetListener(&grants);
  layer.Init({{"pack", ProductType::Consumable, 0.99f, "$0.99", "Diamond", 100, ""}});
  store.Tick(1.0f);
  SimStore::Mode paid;
  paid.outcome = StoreOutcome::Ok;
  store.SetStandingMode(paid);
  for (auto _ : state) {
    layer.Purchase("pack");
    store.Tick(SimStore::kAnswerSeconds);
  }
  if (grants.succeeded != static_cast<long>(state.iterations())) state.SkipWithError("a purchase was not granted");
  state.counters["granted_ids"] = static_cast<double>(layer.GrantedIds().size());
  LocalSave::UseStore(nullptr);
  engine::Clock::SetCurrent(nullptr);
}
// A player with a few hundred purchases behind them at most: the granted ids are saved whole.
BENCHMARK(BM_PurchaseToGrant)->Iterations(300);

}  // namespace
