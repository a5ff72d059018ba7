// The saboteur in the window: switched on by the tuning, it has run its path within a few
// seconds of play and waits right of the station's canopy with its bar filling red over its
// head; switched off (the default), that ground is bare.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/SqlitePrefStore.h"
#include "support/TempDir.h"
#include "window/PngImage.h"
#include "window/TaughtProfile.h"

namespace engine::test {
namespace {

// The bar's fill: a strong red, little green or blue.
bool FillColour(const Rgb& c) { return c[0] > 190 && c[1] < 110 && c[2] < 110; }
// The thief's dark clothes and the bar's background, darker than grass, road or roof.
bool DarkColour(const Rgb& c) { return c[0] < 70 && c[1] < 70 && c[2] < 100; }

bool MarkTipSeen(const std::filesystem::path& profile) {
  std::string error;
  std::unique_ptr<SqlitePrefStore> store = SqlitePrefStore::Open(profile, &error);
  if (!store) return false;
  store->SetInt("TIP_SABOTEUR", 0);
  return store->Flush();
}

struct Pixels {
  int fill = 0;
  int dark = 0;
};

// Around where it waits on the phone's framing, half way through its countdown.
Pixels SaboteurPixels(const std::string& tuning) {
  lapyard::test::TempDir profile;
  const auto shot = profile / "saboteur.png";
  const auto tuningFile = profile / "tuning.json";
  lapyard::test::WriteFile(tuningFile, tuning);
  EXPECT_TRUE(MarkFirstTutorialStepTaught(profile.Path()));
  EXPECT_TRUE(MarkTipSeen(profile.Path()));
  const std::string cmd = std::string(LAPYARD_BINARY) + " --profile " + profile.Path().string() + " --tuning " +
                          tuningFile.string() + " --screenshot " + shot.string() + " --seconds 14.5 >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  PngImage image;
  Pixels p;
  if (!image.Load(shot) || image.width != 720 || image.height != 1280) {
    ADD_FAILURE() << "no picture of the phone's shape";
    return p;
  }
  for (int y = 478; y < 530; ++y) {
    for (int x = 612; x < 678; ++x) {
      p.fill += FillColour(image.At(x, y));
      p.dark += DarkColour(image.At(x, y));
    }
  }
  return p;
}

TEST(SaboteurShot, TheWaitingSaboteurShowsWithItsBarFilling) {
  const Pixels on = SaboteurPixels(R"({"saboteur_enable": true, "saboteur_frequency": 2, "saboteur_level": 1})");
  const Pixels off = SaboteurPixels("{}");
  EXPECT_GT(on.fill, 40) << "the bar's fill";
  EXPECT_GT(on.dark, 150) << "the thief and the bar";
  EXPECT_LT(off.fill, 5) << "bare ground";
  EXPECT_LT(off.dark, 30) << "bare ground";
}

}  // namespace
}  // namespace engine::test
