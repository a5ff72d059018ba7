// A station with every refit bought at its top level, super, looks richer than a fresh one:
// around the station the picture changes, and the decorations' gold shows where a fresh
// station has none.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/TempDir.h"
#include "window/PngImage.h"
#include "window/TaughtProfile.h"

namespace engine::test {
namespace {

// The super decorations' gold: bright, red and green high, blue well below.
bool Gold(const Rgb& c) { return c[0] > 200 && c[1] > 160 && c[2] < 110 && c[0] - c[2] > 110; }

bool RunLapyard(const std::string& args) {
  const std::string cmd = std::string(LAPYARD_BINARY) + " " + args + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

PngImage Shot(const lapyard::test::TempDir& profile) {
  const auto shot = profile / "station.png";
  EXPECT_TRUE(RunLapyard("--profile " + profile.Path().string() + " --screenshot " + shot.string() + " --frames 120"));
  PngImage image;
  EXPECT_TRUE(image.Load(shot));
  return image;
}

TEST(RefitShot, EveryRefitBoughtMakesTheStationRicher) {
  lapyard::test::TempDir fresh, refitted;
  EXPECT_TRUE(MarkFirstTutorialStepTaught(fresh.Path()));
  EXPECT_TRUE(MarkFirstTutorialStepTaught(refitted.Path()));
  std::string script = "set gold 1e30\nset grade 1000\n";
  for (const char* refit : {"1001 10", "1002 6", "1003 8", "1004 3", "1005 10", "1006 8"}) {
    script += "refit 0 ";
    script += refit;
    script += '\n';
  }
  for (const char* refit : {"1001", "1002", "1003", "1004", "1005", "1006"}) {
    script += "refit 0 ";
    script += refit;
    script += " super\n";
  }
  lapyard::test::WriteFile(refitted / "buy.txt", script);
  ASSERT_TRUE(RunLapyard("--headless --profile " + refitted.Path().string() + " --script " + (refitted / "buy.txt").string()));
  // The same grade for both, so only the refits tell the pictures apart.
  lapyard::test::WriteFile(fresh / "grade.txt", "set grade 1000\n");
  ASSERT_TRUE(RunLapyard("--headless --profile " + fresh.Path().string() + " --script " + (fresh / "grade.txt").string()));

  const PngImage a = Shot(fresh);
  const PngImage b = Shot(refitted);
  ASSERT_EQ(a.width, 720);
  ASSERT_EQ(b.width, 720);
  ASSERT_EQ(a.height, b.height);
  // Around the station: the band from the lot's front to the ground in front of the pad,
  // above the bottom panel.
  int changed = 0, all = 0, goldA = 0, goldB = 0;
  for (int y = 430; y < 880; y += 2) {
    for (int x = 0; x < a.width; x += 2, ++all) {
      const Rgb pa = a.At(x, y), pb = b.At(x, y);
      if (!Near(pa, pb, 40)) ++changed;
      goldA += Gold(pa);
      goldB += Gold(pb);
    }
  }
  EXPECT_GT(changed, all / 8) << "the decorations cover a good part of the station's surroundings";
  EXPECT_GT(goldB, 1500) << "gold of the super decorations";
  EXPECT_LT(goldA, goldB / 10) << "a fresh station has hardly any";
}

}  // namespace
}  // namespace engine::test
