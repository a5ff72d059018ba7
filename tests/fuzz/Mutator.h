#pragma once
// The self-driving mutator: a new input from a corpus entry by a few random edits (bit and
// byte changes, cuts, copies, the target's own words, numbers at their limits) and now and
// then a splice with another entry. No coverage feedback: it relies on the corpus being a
// good spread of real files, which the seeds are.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Random.h"

namespace lapyard::fuzz {

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : rng_(seed) {}
  std::string Mutate(const std::vector<std::string>& corpus, std::span<const char* const> words);

 private:
  size_t Below(size_t n);  // 0 .. n-1, 0 for n == 0
  void Edit(std::string& s, const std::vector<std::string>& corpus, std::span<const char* const> words);
  engine::Random rng_;
};

}  // namespace lapyard::fuzz
