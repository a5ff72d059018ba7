// What the settings page costs where it reaches the rest of the game: an amount's text in
// either notation (written on every lap for the balances), a language switch with every
// window open (each caption written again and laid out), and a button's press and hover
// scaling, whose tweens must not allocate once the tween pool has grown.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "AllocCounter.h"
#include "BenchGame.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "ui/ButtonScale.h"
#include "ui/WindowCatalog.h"
#include "ui/WindowMgr.h"

namespace {

void BM_AmountText(benchmark::State& state) {
  lapyard::ToolMgr::SetNotation(static_cast<lapyard::NumberNotation>(state.range(0)));
  const double amounts[] = {12, 1500, 2.5e6, 7.25e9, 1.0e15, 3.3e21, 9.99e29, 6.02e23};
  size_t chars = 0;
  for (auto _ : state) {
    for (double a : amounts) chars += lapyard::ToolMgr::ACNum(a, false, 3).size();
  }
  benchmark::DoNotOptimize(chars);
  state.SetItemsProcessed(state.iterations() * 8);
  lapyard::ToolMgr::SetNotation(lapyard::NumberNotation::Suffix);
}
BENCHMARK(BM_AmountText)->Arg(0)->Arg(1);

void BM_LanguageSwitchWithEveryWindowOpen(benchmark::State& state) {
  bench::BootedPhone& phone = bench::PhoneGame();
  for (const lapyard::WindowEntry& w : lapyard::AllWindows()) {
    if (w.name != "LoadingWindow" && w.name != "MainWindow") lapyard::WindowMgr::Instance().OpenWindow(w.name);
  }
  for (int i = 0; i < 60; ++i) phone.game->Frame();
  lapyard::SettingsMgr& settings = lapyard::SettingsMgr::Instance();
  bool german = false;
  for (auto _ : state) {
    german = !german;
    settings.SetCurLang(german ? lapyard::Language::German : lapyard::Language::Thai);
    phone.game->ui().Layout();
  }
  state.counters["nodes"] = static_cast<double>(phone.game->ui().nodeCount());
  settings.SetCurLang(lapyard::Language::English);
}
BENCHMARK(BM_LanguageSwitchWithEveryWindowOpen)->Unit(benchmark::kMicrosecond);

void BM_ButtonPressAndHover(benchmark::State& state) {
  lapyard::WindowMgr::Instance();  // the template factories
  engine::GameObject* go = engine::InstantiateTemplate(
      nlohmann::json::parse(R"({"name": "btn", "components": [{"type": "RectTransform"}, {"type": "Button"}]})"),
      nullptr);
  auto* scale = go->GetComponent<lapyard::ButtonScale>();
  engine::Tweens& tweens = engine::Tweens::Main();
  const auto cycle = [&] {
    scale->OnHover(true);
    tweens.Advance(0.05f, 0.05f);
    scale->OnPress(true);
    for (int i = 0; i < 5; ++i) tweens.Advance(0.05f, 0.05f);
    scale->OnPress(false);
    scale->OnHover(false);
    for (int i = 0; i < 5; ++i) tweens.Advance(0.05f, 0.05f);
  };
  for (int i = 0; i < 64; ++i) cycle();
  const long before = bench::Allocations();
  for (auto _ : state) cycle();
  state.counters["allocs_per_cycle"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ButtonPressAndHover);

}  // namespace
