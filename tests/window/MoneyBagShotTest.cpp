// The station's money bag in the window: switched on by the tuning, it flies from the
// station's balloon and has landed on the station's roof within a few seconds of play and
// shows there; switched off, the roof is bare.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "support/TempDir.h"
#include "window/PngImage.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "window/TaughtProfile.h"

namespace engine::test {
namespace {

// The sack's cloth and the landing glow: warm and bright, with far more green than the red
// roof under them has.
bool BagColour(const Rgb& c) { return c[0] > 150 && c[1] > 110 && c[2] < 140 && c[0] > c[2] + 60; }

// The bag sets off from the station's balloon: the first level of world 0's balloon refit.
bool MarkBalloonBought(const std::filesystem::path& profile) {
  std::string error;
  std::unique_ptr<SqlitePrefStore> store = SqlitePrefStore::Open(profile, &error);
  if (!store) return false;
  store->SetInt("RefitHot-air balloon0", 1);
  return store->Flush();
}

// Bag-coloured pixels around the spot where the bag lands on the phone's framing.
int BagPixels(const std::string& tuning) {
  lapyard::test::TempDir profile;
  const auto shot = profile / "bag.png";
  const auto tuningFile = profile / "tuning.json";
  lapyard::test::WriteFile(tuningFile, tuning);
  EXPECT_TRUE(MarkFirstTutorialStepTaught(profile.Path()));
  EXPECT_TRUE(MarkBalloonBought(profile.Path()));
  const std::string cmd = std::string(LAPYARD_BINARY) + " --profile " + profile.Path().string() + " --tuning " +
                          tuningFile.string() + " --screenshot " + shot.string() + " --frames 200 >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  PngImage image;
  if (!image.Load(shot) || image.width != 720 || image.height != 1280) {
    ADD_FAILURE() << "no picture of the phone's shape";
    return -1;
  }
  int n = 0;
  for (int y = 510; y < 590; ++y) {
    for (int x = 382; x < 462; ++x) n += BagColour(image.At(x, y));
  }
  return n;
}

TEST(MoneyBagShot, TheLandedBagShowsOnTheStationsRoof) {
  const int on = BagPixels(R"({"station_money_enabled": true, "station_money_frequency": 1})");
  const int off = BagPixels(R"({"station_money_enabled": false})");
  EXPECT_GT(on, 400) << "the bag on the roof";
  EXPECT_LT(off, 40) << "a bare roof";
}

}  // namespace
}  // namespace engine::test
