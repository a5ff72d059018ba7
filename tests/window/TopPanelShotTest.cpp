// The top of the HUD as a real window draws it, on the three device shapes and in Chinese
// and Thai: every caption's glyphs are in its font and drawn, its text fits its rectangle,
// the rectangle lies inside its box, and no caption pixel spills over the box's edge. Two
// pictures each: the level caption with its bar, then the level-up button.
//
// The game runs in a child process (its singletons would leak into the other cases), which
// saves the pictures and a line per caption: where it is and what its font says.

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/settings/Language.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/BattleMgr.h"
#include "game/Launch.h"
#include "support/TempDir.h"
#include "ui/MainWindow.h"
#include "window/PngImage.h"

namespace lapyard {
namespace {

struct ShotCase {
  const char* name;
  int width, height;
  DeviceType device;
  Language language;
};

// Below the top panel.
constexpr const char* kCaptions[] = {"Head/bottomGold/txtGold", "Head/bottomDiamond/txtSuper",
                                     "Head/levelProgress/txtLevel", "Head/btnLevel/txtUp"};

enum Outcome { kShot = 0, kNoWindow = 10, kNoShape, kNoFonts, kNoStart, kWrongDevice, kNoPicture };

// The window's frames take the wall clock's time, so a count of frames alone is no time at
// all on an idle machine and a long one on a loaded one: play on until the pops and fades of
// the panel (under a second) have surely ended as well.
void Frames(Game& game, int n) {
  const double until = engine::Time().unscaledTime + 1.0;
  for (int i = 0; i < n || (engine::Time().unscaledTime < until && i < 5000); ++i) game.Frame();
}

// One line per shown caption: path, the canvas boxes of the caption and of the element it
// sits in, the widest line against the caption's width, whether its font has every glyph.
void Report(std::ostream& out, Game& game, engine::SdlBackend& backend, TextFonts& text) {
  const engine::PixelArea area = backend.gameViewport();
  engine::GameObject* panel = MainWindow::Instance()->gameObject().Find("Root/TopPanel");
  out << "area " << area.x << ' ' << area.y << ' ' << area.width << ' ' << area.height << ' '
      << game.ui().canvasSize().y << ' ' << panel->LocalScale().x << '\n';
  for (const char* path : kCaptions) {
    engine::GameObject* o = panel->Find(path);
    auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
    if (!label || !o->activeInHierarchy()) continue;
    const engine::UiRect r = engine::RectTransform::Of(*o)->CanvasBounds();
    const engine::UiRect b = engine::RectTransform::Of(*o->parent())->CanvasBounds();
    const std::string& t = label->text();
    const bool covers = text.fonts().Covers(text.fonts().EntryFor(t), t);
    out << "label " << path << ' ' << r.min.x << ' ' << r.min.y << ' ' << r.max.x << ' ' << r.max.y << ' ' << b.min.x
        << ' ' << b.min.y << ' ' << b.max.x << ' ' << b.max.y << ' ' << label->PreferredSize().x << ' '
        << label->rect().size().x << ' ' << covers << ' ' << t << '\n';
  }
}

int ShootTheHead(const ShotCase& c, const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  SDL_SetWindowSize(backend.window(), c.width, c.height);
  std::vector<engine::AppEvent> app;
  std::vector<engine::PointerEvent> pointer;
  for (int i = 0; i < 20; ++i) {
    backend.PollEvents(app, pointer);
    int w = 0, h = 0;
    SDL_GetWindowSize(backend.window(), &w, &h);
    if (w == c.width && h == c.height) break;
    SDL_Delay(20);
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(backend.window(), &w, &h);
  if (w != c.width || h != c.height) return kNoShape;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);  // past the first tutorial step: no dimming over the HUD
  store.SetInt("Road0", 3);     // the roads of level 128 seen already: no announcement over it
  store.SetInt("CurLanguage", static_cast<int32_t>(c.language));
  LocalSave::UseStore(&store);
  TextFonts text;
  if (!text.Install()) return kNoFonts;
  Game game(backend);
  for (int i = 0; i < 600 && !game.launch().started(); ++i) game.Frame();
  if (!game.launch().started()) return kNoStart;
  if (BattleMgr::Instance().deviceType != c.device) return kWrongDevice;
  CurrencyMgr::Instance().SetGold(123456789);
  CurrencyMgr::Instance().SetDiamond(1234);
  GradeMgr::Instance().SetCurGrade(128);
  // The captions are judged on a plain ground: a white wall of the scenery behind a box's
  // clear margin would pass for a caption running out of it.
  if (engine::Camera* camera = engine::Camera::Main()) camera->gameObject().SetActive(false);
  Frames(game, 20);
  for (const char* shot : {"bar", "button"}) {
    if (std::string(shot) == "button") {
      GradeMgr::Instance().SetCurExp(GradeMgr::Instance().MaxExp());
      Send::SendMsg(SendType::AddExp, 1.0);
      Frames(game, 20);
    }
    if (!backend.SaveScreenshot(dir / (std::string(shot) + ".png"))) return kNoPicture;
    std::ofstream out(dir / (std::string(shot) + ".txt"));
    Report(out, game, backend, text);
  }
  LocalSave::UseStore(nullptr);
  return kShot;
}

struct Caption {
  std::string path, text;
  engine::UiRect rect, box;
  float textWidth = 0, width = 0;
  bool covers = false;
};

struct Shot {
  engine::PixelArea area;
  float canvasHeight = 0;
  float panelScale = 1;  // the panel is drawn smaller on a tablet, its boxes' margins too
  std::vector<Caption> captions;
  engine::test::PngImage png;

  glm::ivec2 Pixel(glm::vec2 canvas) const {
    const float k = static_cast<float>(area.width) / 750.0f;
    return {area.x + static_cast<int>(canvas.x * k), area.y + static_cast<int>((canvasHeight - canvas.y) * k)};
  }
  // Pixels of the caption's white in a canvas box.
  int Whites(glm::vec2 lo, glm::vec2 hi) const {
    const glm::ivec2 a = Pixel({lo.x, hi.y}), b = Pixel({hi.x, lo.y});
    int n = 0;
    for (int y = std::max(a.y, 0); y < std::min(b.y, png.height); ++y) {
      for (int x = std::max(a.x, 0); x < std::min(b.x, png.width); ++x) {
        const engine::test::Rgb c = png.At(x, y);
        n += c[0] > 235 && c[1] > 235 && c[2] > 235;
      }
    }
    return n;
  }
};

bool Load(const std::filesystem::path& dir, const std::string& name, Shot& shot) {
  if (!shot.png.Load(dir / (name + ".png"))) return false;
  std::ifstream in(dir / (name + ".txt"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "area") {
      words >> shot.area.x >> shot.area.y >> shot.area.width >> shot.area.height >> shot.canvasHeight >>
          shot.panelScale;
    } else if (kind == "label") {
      Caption c;
      words >> c.path >> c.rect.min.x >> c.rect.min.y >> c.rect.max.x >> c.rect.max.y >> c.box.min.x >> c.box.min.y >>
          c.box.max.x >> c.box.max.y >> c.textWidth >> c.width >> c.covers;
      std::getline(words >> std::ws, c.text);
      shot.captions.push_back(c);
    }
  }
  return shot.area.width > 0;
}

class TopPanelShot : public ::testing::TestWithParam<ShotCase> {};

TEST_P(TopPanelShot, EveryCaptionIsDrawnInsideItsBox) {
  const ShotCase& c = GetParam();
  test::TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(ShootTheHead(c, dir.Path()));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), kShot) << "10 no window, 11 no window of the shape, 12 no fonts, 13 no start, "
                                           "14 another device class, 15 no picture";
  if (const char* keep = std::getenv("LAPYARD_KEEP_SHOTS")) {
    for (const char* f : {"bar.png", "button.png"}) {
      std::filesystem::copy_file(dir / f, std::filesystem::path(keep) / (std::string(c.name) + "_" + f),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  const struct {
    const char* picture;
    std::vector<std::string> shows;
  } pictures[] = {
      {"bar", {"Head/bottomGold/txtGold", "Head/bottomDiamond/txtSuper", "Head/levelProgress/txtLevel"}},
      {"button", {"Head/bottomGold/txtGold", "Head/bottomDiamond/txtSuper", "Head/btnLevel/txtUp"}},
  };
  for (const auto& p : pictures) {
    Shot shot;
    ASSERT_TRUE(Load(dir.Path(), p.picture, shot)) << p.picture;
    std::vector<std::string> shown;
    for (const Caption& cap : shot.captions) shown.push_back(cap.path);
    EXPECT_EQ(shown, p.shows) << p.picture;
    for (const Caption& cap : shot.captions) {
      const std::string what = std::string(p.picture) + " " + cap.path + " \"" + cap.text + "\"";
      EXPECT_TRUE(cap.covers) << what << ": a glyph its font lacks";
      EXPECT_LE(cap.textWidth, cap.width + 0.5f) << what << ": wider than its rectangle";
      EXPECT_GE(cap.rect.min.x, cap.box.min.x - 0.5f) << what;
      EXPECT_LE(cap.rect.max.x, cap.box.max.x + 0.5f) << what;
      EXPECT_GE(cap.rect.min.y, cap.box.min.y - 0.5f) << what;
      EXPECT_LE(cap.rect.max.y, cap.box.max.y + 0.5f) << what;
      EXPECT_GE(cap.box.min.x, 0.0f) << what << ": its box leaves the screen";
      EXPECT_LE(cap.box.max.x, 750.0f) << what << ": its box leaves the screen";
      EXPECT_LE(cap.box.max.y, shot.canvasHeight) << what << ": its box leaves the screen";
      // The glyphs are drawn: white strokes inside the caption...
      EXPECT_GT(shot.Whites(cap.rect.min, cap.rect.max), 40) << what << ": no glyphs drawn";
      // ...and none along the box's right edge (inside the sprite's soft margin), which a
      // caption running out would cross.
      const float k = shot.panelScale;
      EXPECT_EQ(shot.Whites({cap.box.max.x - 11.0f * k, cap.rect.min.y}, {cap.box.max.x - 5.0f * k, cap.rect.max.y}), 0)
          << what << ": white on the box's edge";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TopPanelShot,
    ::testing::Values(ShotCase{"PhoneChinese", 720, 1280, DeviceType::Phone, Language::ChineseSimplified},
                      ShotCase{"PhoneThai", 720, 1280, DeviceType::Phone, Language::Thai},
                      ShotCase{"TallPhoneJapanese", 592, 1280, DeviceType::PhoneX, Language::Japanese},
                      ShotCase{"TallPhoneThai", 592, 1280, DeviceType::PhoneX, Language::Thai},
                      ShotCase{"TabletTraditionalChinese", 960, 1280, DeviceType::Ipad, Language::ChineseTraditional},
                      ShotCase{"TabletRussian", 960, 1280, DeviceType::Ipad, Language::Russian}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lapyard
