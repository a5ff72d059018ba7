#include "fuzz/Mutator.h"

namespace lapyard::fuzz {
namespace {

// Inputs past this are cut: the readers' limits are shown by a few kilobytes as well.
constexpr size_t kLongest = 64 * 1024;

constexpr const char* kNumbers[] = {"0", "-0", "1", "-1", "255", "256", "65535", "2147483647", "2147483648",
                                    "-2147483649", "4294967296", "9223372036854775807", "1e308", "1e309", "-1e309",
                                    "nan", "inf", "-inf", "0.1", "1e-320", "00000000000000000001"};

}  // namespace

size_t Mutator::Below(size_t n) {
  if (n == 0) return 0;
  const int top = n > 0x7fffffff ? 0x7fffffff : static_cast<int>(n);
  return static_cast<size_t>(rng_.Range(0, top));
}

void Mutator::Edit(std::string& s, const std::vector<std::string>& corpus, std::span<const char* const> words) {
  const size_t at = Below(s.size() + 1);
  switch (Below(9)) {
    case 0:  // one bit
      if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1 << Below(8));
      break;
    case 1:  // one byte, any value
      if (!s.empty()) s[Below(s.size())] = static_cast<char>(Below(256));
      break;
    case 2:  // a byte more
      s.insert(at, 1, static_cast<char>(Below(256)));
      break;
    case 3:  // a run less
      if (!s.empty()) s.erase(Below(s.size()), 1 + Below(16));
      break;
    case 4: {  // a run again, elsewhere
      if (s.empty()) break;
      const size_t from = Below(s.size());
      const std::string run = s.substr(from, 1 + Below(64));
      s.insert(Below(s.size() + 1), run);
      break;
    }
    case 5:
    case 6:  // one of the target's words
      if (!words.empty()) s.insert(at, words[Below(words.size())]);
      break;
    case 7: {  // a number at a limit, over a digit run or in between
      const std::string n = kNumbers[Below(std::size(kNumbers))];
      size_t end = at;
      while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.')) ++end;
      s.replace(at, end - at, n);
      break;
    }
    default: {  // a splice: this one's start and another's end
      if (corpus.empty()) break;
      const std::string& other = corpus[Below(corpus.size())];
      s = s.substr(0, at) + other.substr(Below(other.size() + 1));
      break;
    }
  }
  if (s.size() > kLongest) s.resize(kLongest);
}

std::string Mutator::Mutate(const std::vector<std::string>& corpus, std::span<const char* const> words) {
  std::string s = corpus.empty() ? std::string() : corpus[Below(corpus.size())];
  const size_t edits = 1 + Below(4);
  for (size_t i = 0; i < edits; ++i) Edit(s, corpus, words);
  return s;
}

}  // namespace lapyard::fuzz
