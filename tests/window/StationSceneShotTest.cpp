// A fresh game after two seconds of play, as the window shows it: the ground fills the
// picture, the circuit crosses the middle, the station stands in the lower half with the
// lot above it, and the picture is no flat fill.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <string>

#include "support/TempDir.h"
#include "window/PngImage.h"
#include "window/TaughtProfile.h"

namespace engine::test {
namespace {

// World 0's grass, lit by any light: green well above red and blue.
bool Grass(const Rgb& c) { return c[1] > c[0] + 25 && c[1] > c[2] + 25; }
// Its asphalt: a cool grey, darker than the grass.
bool Asphalt(const Rgb& c) {
  return std::abs(c[0] - c[1]) < 14 && c[2] >= c[1] && c[2] - c[0] < 30 && c[1] > 50 && c[1] < 150;
}

// World 0's station: its red roof and the pale warm-grey paving it stands on.
bool Roof(const Rgb& c) { return c[0] > 200 && c[1] < 140 && c[2] < 120; }
bool Pad(const Rgb& c) {
  return c[0] > 180 && c[0] < 240 && std::abs(c[0] - c[1]) < 12 && c[0] >= c[2] && c[0] - c[2] < 25;
}

double Share(const PngImage& image, int x0, int y0, int x1, int y1, bool (*test)(const Rgb&)) {
  int hits = 0, all = 0;
  for (int y = y0; y < y1; y += 2) {
    for (int x = x0; x < x1; x += 2, ++all) hits += test(image.At(x, y));
  }
  return all ? static_cast<double>(hits) / all : 0.0;
}

double Share(const PngImage& image, int y0, int y1, bool (*test)(const Rgb&)) {
  return Share(image, 0, y0, image.width, y1, test);
}

TEST(StationSceneShot, FreshGameShowsGroundAndCircuit) {
  lapyard::test::TempDir profile;
  const auto shot = profile / "station.png";
  EXPECT_TRUE(MarkFirstTutorialStepTaught(profile.Path()));
  const std::string cmd = std::string(LAPYARD_BINARY) + " --profile " + profile.Path().string() + " --screenshot " +
                          shot.string() + " --frames 120 >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  PngImage image;
  ASSERT_TRUE(image.Load(shot));
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.height, 1280);
  const int h = image.height;
  // The ground at the top and at the bottom of the picture.
  EXPECT_GT(Share(image, 0, h / 4, Grass), 0.4);
  EXPECT_GT(Share(image, 3 * h / 4, h, Grass), 0.4);
  // The circuit's straights run across the middle third, not along the edges.
  EXPECT_GT(Share(image, h / 4, 3 * h / 4, Asphalt), 0.05);
  EXPECT_LT(Share(image, 0, h / 8, Asphalt), 0.02);
  // The lot in the middle of the upper half, the station's roof and its pad below it,
  // away from the edges.
  EXPECT_GT(Share(image, 220, 400, 350, 470, Asphalt), 0.6) << "the lot";
  EXPECT_GT(Share(image, 290, 722, 360, 752, Roof), 0.8) << "the station's roof, below its sign";
  EXPECT_GT(Share(image, 140, 760, 210, 860, Pad), 0.5) << "the station's pad";

  std::set<int> colours;
  for (int y = 0; y < h; y += 8) {
    for (int x = 0; x < image.width; x += 8) {
      const Rgb c = image.At(x, y);
      colours.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | (c[2] / 16));
    }
  }
  EXPECT_GT(colours.size(), 30u) << "a flat picture, not a scene";
}

}  // namespace
}  // namespace engine::test
