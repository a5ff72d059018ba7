// Every world's station in a real window: lit so that none of it burns out to white or
// sinks to black, and standing on paving that parts it from the world's ground. The game
// runs in a child process, which writes each world's picture and where the camera puts the
// station on it; the parent measures the pixels there. Set LAPYARD_SHOT_DIR to keep them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/save/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/render/Camera.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNoWorld, kNoPicture };

constexpr int kWorlds = 8;

// The station's pad and the building and canopy on it; the pad's strip left of the shop,
// which nothing covers; and the open ground left of the pad.
const std::array<glm::vec3, 8> kStationCorners = {{{67, 0, 3}, {101, 0, 3}, {67, 0, 37}, {101, 0, 37},
                                                   {76, 12, 8}, {92, 12, 26}, {92, 10, 10}, {108, 10, 34}}};
const std::array<glm::vec3, 3> kPadPoints = {{{70, 0, 12}, {70, 0, 20}, {70, 0, 28}}};
const std::array<glm::vec3, 3> kGroundPoints = {{{60, 0, 12}, {60, 0, 20}, {60, 0, 28}}};

void WritePoint(std::ofstream& out, const engine::Camera& camera, const glm::vec3& p) {
  const glm::vec3 s = camera.WorldToScreenPoint(p);
  out << static_cast<int>(s.x) << ' ' << camera.pixelHeight() - static_cast<int>(s.y) << '\n';
}

int ShootEveryWorld(const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  // No tutorial hand or dimming over the pictures.
  for (const char* step : {"TeachCar", "TeachBottom", "TeachFlyBonus", "TeachFabric", "TeachSkin", "TeachBonus", "TeachRefit",
                           "TeachWorld", "TeachBoost", "TeachSpin", "TeachOrder", "TeachManager", "TeachUltra"}) {
    store.SetInt(step, 1);
  }
  TextFonts text;
  text.Install();
  LocalSave::UseStore(&store);
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  CurrencyMgr::Instance().AddGold(1e30, GoldType::Gold);
  GradeMgr::Instance().SetCurGrade(1000);
  WorldMgr& worlds = WorldMgr::Instance();
  for (int w = 0; w < kWorlds; ++w) {
    WorldInfo* info = worlds.GetWorldInfo(w);
    if (!info) return kNoWorld;
    if (w > 0) {
      info->TryUnlcock();
      info->TryChoose();
    }
    if (worlds.WorldID() != w) return kNoWorld;
    Play(game, 1.0);
    // What the grade and the world open (a new road, a world's welcome) goes, as a player
    // would close it.
    for (int round = 0; round < 3; ++round) {
      const std::vector<std::string> open = WindowMgr::Instance().openList();
      for (const std::string& window : open) {
        if (window != "MainWindow") WindowMgr::Instance().CloseWindow(window);
      }
      Play(game, 0.6);
    }
    const std::string name = "world" + std::to_string(w);
    if (!backend.SaveScreenshot(dir / (name + ".png"))) return kNoPicture;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return kNoPicture;
    std::ofstream out(dir / (name + ".txt"));
    for (const glm::vec3& p : kStationCorners) WritePoint(out, *camera, p);
    for (const glm::vec3& p : kPadPoints) WritePoint(out, *camera, p);
    for (const glm::vec3& p : kGroundPoints) WritePoint(out, *camera, p);
  }
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool Clipped(const Rgb& c) { return c[0] >= 250 && c[1] >= 250 && c[2] >= 250; }
bool Black(const Rgb& c) { return c[0] < 28 && c[1] < 28 && c[2] < 28; }

// The mean colour of a 5 × 5 block, so a stray pixel of a customer or a joint does not
// decide it.
glm::vec3 Mean(const PngImage& img, glm::ivec2 at) {
  glm::vec3 sum(0.0f);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const Rgb c = img.At(std::clamp(at.x + dx, 0, img.width - 1), std::clamp(at.y + dy, 0, img.height - 1));
      sum += glm::vec3(c[0], c[1], c[2]);
    }
  }
  return sum / 25.0f;
}

TEST(StationLightShot, EveryWorldsStationKeepsItsColoursAndStandsOnPavingThatShows) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootEveryWorld(dir); }), kShot)
      << "10 no window, 11 no start, 12 a world could not be chosen, 13 no picture";
  for (int w = 0; w < kWorlds; ++w) {
    SCOPED_TRACE("world " + std::to_string(w));
    const std::string name = "world" + std::to_string(w);
    PngImage img;
    ASSERT_TRUE(img.Load(dir / (name + ".png")));
    std::ifstream in(dir / (name + ".txt"));
    std::vector<glm::ivec2> points;
    for (glm::ivec2 p; in >> p.x >> p.y;) points.push_back(p);
    ASSERT_EQ(points.size(), kStationCorners.size() + kPadPoints.size() + kGroundPoints.size());
    int x0 = img.width, y0 = img.height, x1 = 0, y1 = 0;
    for (size_t i = 0; i < kStationCorners.size(); ++i) {
      x0 = std::min(x0, points[i].x), x1 = std::max(x1, points[i].x);
      y0 = std::min(y0, points[i].y), y1 = std::max(y1, points[i].y);
    }
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, img.width), y1 = std::min(y1, img.height);
    ASSERT_GT((x1 - x0) * (y1 - y0), 100 * 100) << "the station is on the picture";
    const double area = static_cast<double>((x1 - x0) * (y1 - y0));
    EXPECT_LT(CountPixels(img, x0, y0, x1, y1, Clipped) / area, 0.01) << "burnt out to white";
    EXPECT_LT(CountPixels(img, x0, y0, x1, y1, Black) / area, 0.02) << "sunk to black";
    // The paving against the ground beside it, point by point down the pad's free strip.
    float weakest = 1e9f;
    for (size_t i = 0; i < kPadPoints.size(); ++i) {
      const glm::ivec2 pad = points[kStationCorners.size() + i];
      const glm::ivec2 ground = points[kStationCorners.size() + kPadPoints.size() + i];
      weakest = std::min(weakest, glm::distance(Mean(img, pad), Mean(img, ground)));
    }
    EXPECT_GT(weakest, 45.0f) << "the pad melts into the ground";
  }
}

}  // namespace
}  // namespace lapyard
