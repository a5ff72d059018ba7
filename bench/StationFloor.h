#pragma once
// The least work one logic frame of a full station needs, to hold the game's frame against:
// 24 cars moving along an arc-length table of their lap and probing its anchors, 100
// walkers in a queue, 7 background worlds paying each second. Nothing but the arithmetic,
// so its time says what this machine gives at this moment; the machines are shared and
// noisy, and a ratio to it means more than an absolute time.
//
//   const double floorUs = bench::StationFloorMicros();   // one frame, median of a few runs

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

namespace floor_detail {

struct P {
  float x, y, z;
};

struct Floor {
  static constexpr int kTable = 512;
  static constexpr int kAnchors = 30;
  std::vector<P> at = std::vector<P>(kTable + 1);
  std::vector<float> len = std::vector<float>(kTable + 1);
  std::vector<P> anchors = std::vector<P>(kAnchors);
  struct Car {
    float time, speed, heading;
    P pos, previous;
    int lastAnchor;
  };
  std::vector<Car> cars;
  std::vector<float> walkers = std::vector<float>(100);
  std::vector<int> arrived = std::vector<int>(100);
  float cut[7] = {};
  double gold = 0;
  long hits = 0;
  int frame = 0;

  Floor() {
    for (int i = 0; i <= kTable; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kTable;
      at[static_cast<size_t>(i)] = {60.0f * std::cos(a), 0.0f, 35.0f * std::sin(a)};
      if (i > 0) {
        const P& p = at[static_cast<size_t>(i - 1)];
        const float dx = at[static_cast<size_t>(i)].x - p.x, dz = at[static_cast<size_t>(i)].z - p.z;
        len[static_cast<size_t>(i)] = len[static_cast<size_t>(i - 1)] + std::sqrt(dx * dx + dz * dz);
      }
    }
    for (int k = 0; k < kAnchors; ++k) anchors[static_cast<size_t>(k)] = at[static_cast<size_t>(k * kTable / kAnchors)];
    for (int i = 0; i < 24; ++i) cars.push_back({0.6f * static_cast<float>(i), 1.0f + 0.01f * static_cast<float>(i), 0.0f, {0, 0, 0}, {0, 0, 0}, -1});
    for (size_t i = 0; i < walkers.size(); ++i) walkers[i] = 0.25f * static_cast<float>(i);
  }

  void Frame(float dt) {
    for (Car& c : cars) {
      c.time += dt * c.speed;
      float t = c.time / 15.0f;
      if (t >= 1.0f) {
        c.time = 0.0f;
        t = 0.0f;
        gold += 45;
      }
      const float s = t * len.back();
      const size_t i = std::clamp<size_t>(static_cast<size_t>(std::lower_bound(len.begin(), len.end(), s) - len.begin()), 1, kTable);
      const P& a = at[i - 1];
      const P& b = at[i];
      const float u = (s - len[i - 1]) / (len[i] - len[i - 1] + 1e-9f);
      c.previous = c.pos;
      c.pos = {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
      c.heading = std::atan2(b.x - a.x, b.z - a.z);
      if (frame & 1) {
        for (int k = 0; k < kAnchors; ++k) {
          if (k == c.lastAnchor) continue;
          const float dx = c.pos.x - anchors[static_cast<size_t>(k)].x, dz = c.pos.z - anchors[static_cast<size_t>(k)].z;
          if (dx * dx + dz * dz <= 4.0f) {
            c.lastAnchor = k;
            ++hits;
            break;
          }
        }
      }
    }
    for (size_t i = 0; i < walkers.size(); ++i) {
      const float limit = i ? walkers[i - 1] - 0.5f : 25.0f;
      walkers[i] = std::min(walkers[i] + 1.5f * dt, limit);
      if (walkers[i] >= 25.0f) arrived[i] = 1;
    }
    for (float& c : cut) {
      c += dt;
      if (c >= 1.0f) {
        c = 0.0f;
        gold += 12.5;
      }
    }
    ++frame;
  }
};

}  // namespace floor_detail

// Microseconds for one floor frame at `dt`: the median of five runs of a game minute each.
inline double StationFloorMicros(float dt = 1.0f / 60.0f) {
  std::vector<double> runs;
  const int frames = static_cast<int>(60.0f / dt);
  for (int r = 0; r < 5; ++r) {
    floor_detail::Floor f;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) f.Frame(dt);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(f.gold);
    benchmark::DoNotOptimize(f.hits);
    runs.push_back(us / frames);
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

}  // namespace bench
