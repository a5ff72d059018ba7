// The kept corpora of the fuzz targets replay clean: every file of tests/fuzz/corpus/TARGET
// through its target, as the fuzz run in CI starts. A finding once fixed stays here as a
// file, so it cannot come back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace lapyard::fuzz {
namespace {

namespace fs = std::filesystem;

class FuzzCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzCorpus, EveryKeptInputRunsClean) {
  const Target* target = FindTarget(GetParam());
  ASSERT_TRUE(target);
  const fs::path dir = fs::path(LAPYARD_TEST_DIR) / "fuzz" / "corpus" / GetParam();
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(RunInput(*target, input), "") << e.path();
    ++files;
  }
  EXPECT_GE(files, 3) << "a corpus of a few real files at least, in " << dir;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values("table", "template", "tuning", "spline", "console", "savecode"));

}  // namespace
}  // namespace lapyard::fuzz
