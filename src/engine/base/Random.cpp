/*
 * Produces repeatable random numbers from 256 bits of state. Seed expands one number into the
 * state, Next advances it, and the other draws each reshape the output of Next, so their order
 * matters for a repeatable sequence.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances the seed on each call, so the four words differ and cannot all be zero, a
  // state the generator could never leave.
  for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {
  // xoshiro256**
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
double Random::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

float Random::Range(float a, float b) {
  // 24 bits over [0, 2^24 - 1] so that both ends can be drawn.
  const float u = static_cast<float>(Next() >> 40) / 16777215.0f;
  return a + (b - a) * u;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Widened first, since b - a can overflow an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps the draw unbiased for spans that do not divide 2^64.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t x;
  // The limit is a multiple of span. With span 10 the six highest values are redrawn, leaving
  // every remainder equally likely.
  do {
    x = Next();
  } while (x >= limit);
  return static_cast<int>(a + static_cast<int64_t>(x % span));
}

Random& Random::Global() {
  static Random instance;
  return instance;
}

}  // namespace engine
