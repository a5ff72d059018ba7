#pragma once
// Hashes for the text caches: a line's bytes are hashed where they lie, so a look-up that
// hits makes no copy of the text.

#include <cstdint>
#include <string_view>

namespace engine {

inline uint64_t HashBytes(std::string_view s, uint64_t h = 0xcbf29ce484222325ull) {
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

// Folds a number into a hash so that (a, b) and (b, a) differ.
inline uint64_t HashMix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

}  // namespace engine
