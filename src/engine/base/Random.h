#pragma once
// Seedable random numbers. The draws are our own arithmetic over a 64-bit generator, so a
// seed gives the same sequence on every machine and standard library.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(uint64_t seed);

  // Uniform float in [a, b], both ends included.
  float Range(float a, float b);
  // Uniform int in [a, b); returns a when b <= a.
  int Range(int a, int b);
  // Uniform in [0, 1).
  double Unit();
  uint64_t Next();

  // The process-wide generator the game draws from; tests seed it.
  static Random& Global();

 private:
  uint64_t s_[4];
};

}  // namespace engine
