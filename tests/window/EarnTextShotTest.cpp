// Lap amounts in a real window: three that come together each read on their own, white
// letters with a dark rim, apart from one another, as large on the screen as the picture's
// height asks for. The game runs in a child process, which writes the picture and where each
// text stands on it. Set LAPYARD_SHOT_DIR to keep the picture.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/save/LocalSave.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "scene/EarnProxy.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNoText, kNoPicture };

int ShootThreeAmounts(const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  Play(game, 1.0);
  std::vector<EarnProxy*> shown;
  for (double amount : {45.0, 100.0, 45.0}) {
    EarnProxy* proxy = EarnProxy::Show(amount);
    if (!proxy) return kNoText;
    shown.push_back(proxy);
    Play(game, 0.1);
  }
  if (!backend.SaveScreenshot(dir / "amounts.png")) return kNoPicture;
  const engine::Camera* camera = engine::Camera::Main();
  std::ofstream out(dir / "amounts.txt");
  for (EarnProxy* proxy : shown) {
    const glm::vec3 s = camera->WorldToScreenPoint(proxy->gameObject().WorldPosition());
    // The capital letter's height on the screen: its top against its centre.
    const float letter = proxy->txtEarn()->characterSize() * proxy->gameObject().LocalScale().y;
    const glm::vec3 top = camera->WorldToScreenPoint(proxy->gameObject().WorldPosition() + glm::vec3(0, letter, 0));
    out << static_cast<int>(s.x) << ' ' << camera->pixelHeight() - static_cast<int>(s.y) << ' '
        << static_cast<int>(top.y - s.y) << '\n';
  }
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool Letter(const Rgb& c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; }
bool Rim(const Rgb& c) { return c[0] < 80 && c[1] < 60 && c[2] < 40; }

TEST(EarnTextShot, AmountsThatComeTogetherReadApartWithARimAtAReadableSize) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootThreeAmounts(dir); }), kShot)
      << "10 no window, 11 no start, 12 no text, 13 no picture";
  PngImage img;
  ASSERT_TRUE(img.Load(dir / "amounts.png"));
  std::ifstream in(dir / "amounts.txt");
  std::vector<glm::ivec3> texts;
  for (glm::ivec3 t; in >> t.x >> t.y >> t.z;) texts.push_back(t);
  ASSERT_EQ(texts.size(), 3u);
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE("text " + std::to_string(i));
    const glm::ivec3 t = texts[i];
    // About 3 % of the picture's height: some 38 pixels on the 1280 of the phone's shape.
    EXPECT_GT(t.z, 28);
    EXPECT_LT(t.z, 50);
    const int halfW = t.z * 2, halfH = t.z;
    EXPECT_GT(CountPixels(img, t.x - halfW, t.y - halfH, t.x + halfW, t.y + halfH, Letter), t.z * 8) << "white letters";
    EXPECT_GT(CountPixels(img, t.x - halfW, t.y - halfH, t.x + halfW, t.y + halfH, Rim), t.z * 8) << "their rim";
    for (size_t j = 0; j < i; ++j) {
      const glm::ivec3 o = texts[j];
      // Apart by a line, or side by side with room for four characters.
      EXPECT_TRUE(std::abs(o.y - t.y) > t.z * 3 / 2 || std::abs(o.x - t.x) > t.z * 7 / 2) << "on top of text " << j;
    }
  }
}

}  // namespace
}  // namespace lapyard
