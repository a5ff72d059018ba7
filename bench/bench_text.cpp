// Real text per frame: finding the pictures of a screen's labels (drawn once, then found in
// the cache) and measuring their lines again. Heap allocations are counted; in steady state
// the figures must be zero. A cold draw of one line is there for scale.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "engine/render/ttf/FontList.h"
#include "engine/render/ttf/FontSystem.h"
#include "engine/render/ttf/TtfMeasurer.h"
#include "engine/render/ttf/TtfRaster.h"

namespace {

struct Screen {
  engine::FontSystem fonts;
  std::vector<std::string> labels;

  explicit Screen(const char* language) {
    fonts.Open(engine::LoadFontList());
    fonts.SetLanguage(language);
    const char* words[] = {"Speed", "Earnings", "Cars", "Customers", "Queue", "Upgrade", "Collect", "Level"};
    for (int i = 0; i < 60; ++i) {
      char num[16];
      *std::to_chars(num, num + sizeof num, i * 137).ptr = '\0';
      labels.push_back(std::string(words[i % 8]) + " " + num);
    }
  }
};

void BM_TextPicturesPerFrame(benchmark::State& state) {
  Screen s("Key");
  engine::TtfRaster raster(s.fonts);
  engine::TextImage img;
  for (const std::string& l : s.labels) raster.Render(l, 0, 28, img);
  const long before = bench::Allocations();
  for (auto _ : state) {
    for (const std::string& l : s.labels) {
      raster.Render(l, 0, 28, img);
      benchmark::DoNotOptimize(img.key);
    }
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["labels"] = static_cast<double>(s.labels.size());
  state.counters["renders"] = static_cast<double>(raster.renders());
}
BENCHMARK(BM_TextPicturesPerFrame);

void BM_TextWidthsPerLayout(benchmark::State& state) {
  Screen s("Key");
  engine::TtfMeasurer measurer(s.fonts);
  for (const std::string& l : s.labels) measurer.Width(l, 0, 28);
  const long before = bench::Allocations();
  float sum = 0;
  for (auto _ : state) {
    for (const std::string& l : s.labels) sum += measurer.Width(l, 0, 28);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["shaped"] = static_cast<double>(measurer.shaped());
}
BENCHMARK(BM_TextWidthsPerLayout);

// A line seen for the first time: shaped and drawn. Arg: 0 Latin, 1 Thai, 2 Chinese.
void BM_TextDrawNewLine(benchmark::State& state) {
  const char* languages[] = {"Key", "TH", "CN"};
  const char* texts[] = {"Increased earnings!", "รายได้เพิ่มขึ้น!", "收益提升！"};
  Screen s(languages[state.range(0)]);
  engine::TtfRaster raster(s.fonts, {.entries = 1});
  engine::TextImage img;
  std::string line;
  int n = 0;
  for (auto _ : state) {
    line = texts[state.range(0)];
    line += static_cast<char>('0' + n++ % 10);
    raster.Render(line, 0, 32, img);
    benchmark::DoNotOptimize(img.alpha);
  }
}
BENCHMARK(BM_TextDrawNewLine)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
