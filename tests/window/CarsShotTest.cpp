// The cars as the window shows them: a full lot of 24 in the picture of the station, and a
// see-through car letting what stands behind it show.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/scene/GameObject.h"
#include "scene/CarModels.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "window/PngImage.h"
#include "window/TaughtProfile.h"
#include "window/TestScene.h"
#include "window/WindowFixture.h"

namespace engine::test {
namespace {

using lapyard::test::TempDir;

// Paint, not ground: a strong colour that is no grass green.
bool CarPaint(const Rgb& c) {
  const int hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
  return hi - lo > 80 && !(c[1] > c[0] + 20 && c[1] > c[2] + 20);
}

// The share of car paint in the part of the picture where the lot lies.
double LotPaint(const PngImage& image) {
  int hits = 0, all = 0;
  for (int y = 365; y < 445; y += 2) {
    for (int x = 290; x < 490; x += 2, ++all) hits += CarPaint(image.At(x, y));
  }
  return all ? static_cast<double>(hits) / all : 0.0;
}

PngImage ShootProgram(const TempDir& profile, const std::string& name) {
  const auto shot = profile / (name + ".png");
  const auto run = lapyard::testing::RunProgram("--profile " + profile.Path().string() + " --screenshot " + shot.string() +
                                                " --frames 20", lapyard::testing::Stderr::Dropped);
  EXPECT_EQ(run.code, 0) << run.out;
  PngImage image;
  EXPECT_TRUE(image.Load(shot));
  return image;
}

TEST(CarsShot, AFullLotShowsItsCarsWhereTheLotIs) {
  TempDir fresh, full;
  ASSERT_TRUE(MarkFirstTutorialStepTaught(fresh.Path()));
  ASSERT_TRUE(MarkFirstTutorialStepTaught(full.Path()));
  // 24 spaces bought through the script console, as a player would buy them.
  const auto script = full / "lot.txt";
  {
    std::ofstream out(script);
    out << "set gold 1e30\n";
    for (int i = 0; i < 23; ++i) out << "upgrade 0 Car\n";
    out << "expect level 0 Car 23\n";
  }
  const auto prep = lapyard::testing::RunProgram("--headless --profile " + full.Path().string() + " --script " + script.string());
  ASSERT_EQ(prep.code, 0) << prep.out;

  const PngImage one = ShootProgram(fresh, "fresh");
  const PngImage many = ShootProgram(full, "full");
  ASSERT_EQ(many.width, 720);
  ASSERT_EQ(many.height, 1280);
  const double few = LotPaint(one), lots = LotPaint(many);
  // The whole lot is in the picture, above the station.
  EXPECT_GT(lots, 0.05) << "the full lot's cars";
  EXPECT_GT(lots, few * 2.0) << "a fresh lot has a single car";
}

class CarLookRender : public WindowTest {
 protected:
  PngImage Shoot(const std::string& name) {
    backend.Render(FrameView{});
    const auto path = dir / (name + ".png");
    EXPECT_TRUE(backend.SaveScreenshot(path));
    PngImage image;
    EXPECT_TRUE(image.Load(path));
    return image;
  }

  TestScene scene;
  TempDir dir;
};

int Diff(const Rgb& a, const Rgb& b) { return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]); }

TEST_F(CarLookRender, ASeeThroughCarLetsWhatIsBehindItShow) {
  ASSERT_GT(lapyard::RegisterCarModels(), 30);
  scene.glass->SetActive(false);
  // The red plain car, side on, in front of the boxes.
  GameObject* car = GameObject::Create("Car", scene.root);
  car->SetLocalPosition({2.2f, 0.0f, 2.4f});
  car->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  auto* r = car->AddComponent<MeshRenderer>();
  r->SetMesh(MeshLibrary::Load(lapyard::CarMeshName("Car1")));
  ASSERT_NE(r->mesh(), nullptr);

  car->SetActive(false);
  const PngImage empty = Shoot("empty");
  car->SetActive(true);
  r->SetSharedMaterial(Materials::Load("car"));
  const PngImage solid = Shoot("solid");
  r->SetSharedMaterial(Materials::Load("car_Transparent"));
  const PngImage clear = Shoot("clear");

  // Over the pixels the solid car covers, the see-through one stays visible yet lies much
  // nearer to what is behind it.
  long covered = 0, solidOff = 0, clearOff = 0;
  for (int y = 0; y < empty.height; y += 2) {
    for (int x = 0; x < empty.width; x += 2) {
      const int d = Diff(solid.At(x, y), empty.At(x, y));
      if (d < 60) continue;
      ++covered;
      solidOff += d;
      clearOff += Diff(clear.At(x, y), empty.At(x, y));
    }
  }
  ASSERT_GT(covered, 400) << "the car is in the picture";
  EXPECT_LT(clearOff, solidOff * 3 / 4);
  EXPECT_GT(clearOff, solidOff / 5);
}

}  // namespace
}  // namespace engine::test
