// The booster widgets of the HUD as the window draws them: the speed offer popped up in its
// blue beside the station, the boost button slid in below it, and the flyer roaming over
// the station with its gold and its advert badge. Each is compared with a picture of the
// same moment without it: the pixels inside its box must have changed, and the offer's
// must be its own colour. The game runs in a child process, so its singletons leave the
// other window tests alone; with LAPYARD_SHOT_DIR set the pictures are kept there.

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "boosters/BonusMgr.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "economy/BottomDataMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Random.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/BattleMgr.h"
#include "game/Launch.h"
#include "support/TempDir.h"
#include "ui/MainWindow.h"
#include "window/PngImage.h"

namespace lapyard {
namespace {

using engine::test::PngImage;
using engine::test::Rgb;

enum Outcome { kChecked = 0, kNoWindow = 10, kNoStart, kNoShot, kFaults };

struct Shape {
  const char* name;
  int width, height;
  DeviceType device;
};

const Shape kShapes[] = {{"phone", 720, 1280, DeviceType::Phone},
                         {"phonex", 591, 1280, DeviceType::PhoneX},
                         {"ipad", 960, 1280, DeviceType::Ipad}};

// The widgets, below the main window, and whether their look is checked by colour.
struct Widget {
  const char* path;
  const char* name;
};
constexpr Widget kWidgets[] = {
    {"Root/TopPanel/Bonus/itemView", "the offer"},
    {"Root/TopPanel/Boost/btnBoost", "the boost button"},
    {"Root/BottomPanel/btnFlyBonus", "the flyer"},
};

constexpr uint64_t kFlyerSeed = 3;

bool Overlap(const engine::GameObject& a, const engine::GameObject& b) {
  const engine::UiRect r = engine::RectTransform::Of(a)->CanvasBounds();
  const engine::UiRect s = engine::RectTransform::Of(b)->CanvasBounds();
  return r.min.x < s.max.x && s.min.x < r.max.x && r.min.y < s.max.y && s.min.y < r.max.y;
}

struct PixelBox {
  int x0, y0, x1, y1;
};

PixelBox OnScreen(const engine::UiSystem& ui, const engine::GameObject& o) {
  const engine::UiRect b = engine::RectTransform::Of(o)->CanvasBounds();
  const glm::vec2 a = ui.CanvasToScreen(b.min), c = ui.CanvasToScreen(b.max);
  return {static_cast<int>(std::min(a.x, c.x)), static_cast<int>(std::min(a.y, c.y)),
          static_cast<int>(std::max(a.x, c.x)), static_cast<int>(std::max(a.y, c.y))};
}

bool Differs(const Rgb& a, const Rgb& b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
}

// The offer's ring in the speed look ("2E7BD6" and its darker and lighter fills).
bool SpeedBlue(const Rgb& c) { return c[2] > 150 && c[2] > c[0] + 70 && c[1] > 80; }

int Shoot(const Shape& shape, const std::filesystem::path& before, const std::filesystem::path& after,
          std::ostream& faults) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  SDL_SetWindowSize(backend.window(), shape.width, shape.height);
  BattleMgr::Instance().deviceOverride = shape.device;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);  // past the first tap: no dimming layer
  store.SetInt("Road0", 3);     // the roads of the level seen: no announcement over the HUD
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  for (int i = 0; i < 600 && !game.launch().started(); ++i) game.Frame();
  if (!game.launch().started()) return kNoStart;
  for (int i = 0; i < 120; ++i) game.Frame();
  MainWindow* main = MainWindow::Instance();
  if (!main) return kNoStart;
  if (!backend.SaveScreenshot(before)) return kNoShot;

  // The boost's step (car level 7), a speed offer and an advert flyer, all at once.
  BottomDataInfo& car = *BottomDataMgr::Instance().GetDatas(0).carData;
  for (int i = 0; i < 8; ++i) car.FreeUpgrade();
  Send::SendMsg(SendType::ShowBonusView, BonusMgr::Instance().GetBonusInfo(AdType::Speed));
  // Its first target, drawn with this seed, lies to the right, clear of the offer.
  engine::Random::Global().Seed(kFlyerSeed);
  Send::SendMsg(SendType::ShowFlyBonus, false);
  // The offer and the boost settle within half a second; the flyer reaches its first
  // target in two.
  for (int i = 0; i < 130; ++i) game.Frame();
  if (!backend.SaveScreenshot(after)) return kNoShot;

  PngImage a, b;
  if (!a.Load(before) || !b.Load(after)) return kNoShot;
  const engine::UiSystem& ui = game.ui();
  engine::GameObject* offer = main->gameObject().Find(kWidgets[0].path);
  engine::GameObject* flyer = main->gameObject().Find(kWidgets[2].path);
  if (offer && flyer && Overlap(*offer, *flyer)) faults << "the flyer lies over the offer: choose another seed\n";
  for (const Widget& w : kWidgets) {
    engine::GameObject* o = main->gameObject().Find(w.path);
    if (!o || !o->activeInHierarchy()) {
      faults << w.name << " is not on screen\n";
      continue;
    }
    const PixelBox box = OnScreen(ui, *o);
    int changed = 0, blue = 0, area = 0;
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, b.height); ++y) {
      for (int x = std::max(box.x0, 0); x < std::min(box.x1, b.width); ++x) {
        ++area;
        changed += Differs(a.At(x, y), b.At(x, y));
        blue += SpeedBlue(b.At(x, y));
      }
    }
    if (box.x0 < 0 || box.y0 < 0 || box.x1 > b.width || box.y1 > b.height) faults << w.name << ": beyond the window's edge\n";
    if (area < 2000) faults << w.name << ": only " << area << " pixels of it inside the window\n";
    if (changed < area / 4) faults << w.name << ": " << changed << " of " << area << " pixels drawn\n";
    if (std::string(w.path).find("Bonus/itemView") != std::string::npos && blue < area / 5) {
      faults << w.name << ": " << blue << " of " << area << " pixels in the speed colour\n";
    }
  }
  LocalSave::UseStore(nullptr);
  return faults.tellp() > 0 ? kFaults : kChecked;
}

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class BoostersShot : public ::testing::TestWithParam<Shape> {};

TEST_P(BoostersShot, TheOfferTheBoostButtonAndTheFlyerAreDrawnOverTheStation) {
  const Shape& shape = GetParam();
  lapyard::test::TempDir dir;
  const char* keep = std::getenv("LAPYARD_SHOT_DIR");
  const std::filesystem::path shots = keep && *keep ? std::filesystem::path(keep) : dir.Path();
  const std::filesystem::path report = dir / "faults.txt";
  const std::string name = std::string("boosters_") + shape.name;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::ostringstream faults;
    const int code = Shoot(shape, shots / (name + "_before.png"), shots / (name + ".png"), faults);
    std::ofstream(report) << faults.str();
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  std::ifstream in(report);
  const std::string faults((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(WEXITSTATUS(status), kChecked) << "10 no window, 11 no start, 12 no picture, 13 faults:\n" << faults;
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoostersShot, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lapyard
