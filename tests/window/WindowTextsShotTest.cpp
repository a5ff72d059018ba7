// Every window of the catalog and the main window's panels under a real window, each view in
// English, Japanese and Thai: a picture of each (LAPYARD_SHOT_DIR keeps them) and every text
// shown checked against its box as the window draws it. The game runs in a child process,
// which writes what does not fit, one line a text, for the parent to report.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Game.h"
#include "core/settings/Language.h"
#include "core/settings/SettingsMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "support/WindowViews.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using testing::WindowView;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotOpen, kNoPicture };

constexpr struct {
  Language language;
  const char* suffix;
} kLanguages3[] = {{Language::English, "en"}, {Language::Japanese, "ja"}, {Language::Thai, "th"}};

std::string Picture(const WindowView& c, const char* suffix, size_t view) {
  return std::string(c.row) + "_" + suffix + "_" + std::to_string(view) + ".png";
}

int ShootTheViews(const WindowView& c, const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  shot::ShotGame shooting(backend);
  Game& game = shooting.game;
  if (!shooting.Start()) return kNoStart;
  shot::Play(game, 0.5);
  c.open(game);
  shot::Play(game, 1.6);
  WindowMgr& windows = WindowMgr::Instance();
  if (!windows.IsOpen(c.window)) return kNotOpen;
  const testing::Views views = c.views.empty() ? testing::Views{[](Game&) {}} : c.views;
  std::ofstream faults(dir / "faults.txt");
  for (const auto& lang : kLanguages3) {
    SettingsMgr::Instance().SetCurLang(lang.language);
    for (size_t v = 0; v < views.size(); ++v) {
      views[v](game);
      shot::Play(game, 0.6);
      if (!backend.SaveScreenshot(dir / Picture(c, lang.suffix, v))) return kNoPicture;
      const std::string where = std::string(lang.suffix) + " view " + std::to_string(v);
      for (const std::string& f : testing::TextFaults(game, windows.GetWindow(c.window)->gameObject(), where)) {
        faults << f << '\n';
      }
    }
  }
  return kShot;
}

class WindowTextsShot : public ::testing::TestWithParam<WindowView> {};

TEST_P(WindowTextsShot, EachViewInEnglishJapaneseAndThaiWithEveryTextInsideItsBox) {
  const WindowView& c = GetParam();
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp) / c.row;
  std::filesystem::create_directories(dir);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheViews(c, dir); }), kShot)
      << "10 no window, 11 no start, 12 the window did not open, 13 no picture";
  const size_t views = c.views.empty() ? 1 : c.views.size();
  for (const auto& lang : kLanguages3) {
    for (size_t v = 0; v < views; ++v) {
      shot::PngImage png;
      ASSERT_TRUE(png.Load(dir / Picture(c, lang.suffix, v))) << Picture(c, lang.suffix, v);
      EXPECT_GT(shot::Count(png, -300, -400, 300, 400, [](const shot::Rgb& px) { return px[0] > 200 && px[1] > 200; }),
                2000)
          << Picture(c, lang.suffix, v) << ": something light is drawn (a panel, a text)";
    }
  }
  std::ifstream faults(dir / "faults.txt");
  for (std::string line; std::getline(faults, line);) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsShot, ::testing::ValuesIn(testing::kWindowViews),
                         [](const auto& info) { return std::string(info.param.row); });

}  // namespace
}  // namespace lapyard
