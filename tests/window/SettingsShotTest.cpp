// The settings window's two tabs and the language list as a real window draws them, in French, Japanese
// and Thai: every caption's glyphs are in its font, its text fits its rectangle and the
// rectangle lies inside the element it labels; the switches show their green and grey
// tracks. Set LAPYARD_SHOT_DIR to keep the pictures. The game runs in a child process,
// which saves the pictures and a line per shown caption.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/LanguageWindow.h"
#include "ui/SettingWindow.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoFonts, kNoStart, kNotOpen, kNoPicture };

// Every shown caption below the window: its path, whether its font has every glyph, its
// widest line and height against its rectangle, and whether the rectangle lies in its
// parent's.
void Report(std::ostream& out, TextFonts& text, engine::GameObject& root, const std::string& path) {
  if (!root.activeInHierarchy()) return;
  if (auto* label = root.GetComponent<engine::Label>(); label && !label->text().empty()) {
    const glm::vec2 size = label->PreferredSize();
    const glm::vec2 rect = label->rect().size();
    const engine::UiRect r = engine::RectTransform::Of(root)->CanvasBounds();
    const engine::UiRect b = engine::RectTransform::Of(*root.parent())->CanvasBounds();
    const bool inside = r.min.x >= b.min.x - 0.5f && r.max.x <= b.max.x + 0.5f && r.min.y >= b.min.y - 0.5f &&
                        r.max.y <= b.max.y + 0.5f;
    const std::string& t = label->text();
    out << path << ' ' << text.fonts().Covers(text.fonts().EntryFor(t), t) << ' ' << size.x << ' ' << rect.x << ' '
        << size.y << ' ' << rect.y << ' ' << inside << ' ' << t << '\n';
  }
  for (engine::GameObject* c : root.children()) Report(out, text, *c, path + "/" + c->name());
}

int Shoot(engine::SystemLanguage language, const std::filesystem::path& dir, const std::string& suffix) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);   // no tutorial hand over the pictures
  store.SetInt("TeachSkin", 1);  // the sign-in's tab beside the settings'
  store.SetInt(std::string(SettingsMgr::VIRATE_KEY), 0);  // one switch of each state
  store.SetInt(std::string(SettingsMgr::CUR_LANGUAGE_KEY), static_cast<int32_t>(language));
  LocalSave::UseStore(&store);
  TextFonts text;
  if (!text.Install()) return kNoFonts;
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  Play(game, 0.5);
  WindowMgr& windows = WindowMgr::Instance();
  windows.OpenWindow<SettingWindow>();
  Play(game, 1.0);
  if (!windows.IsOpen(SettingWindow::kName)) return kNotOpen;
  if (!backend.SaveScreenshot(dir / ("Sign" + suffix + ".png"))) return kNoPicture;
  {
    std::ofstream out(dir / ("Sign" + suffix + ".txt"));
    Report(out, text, SettingWindow::Instance()->gameObject(), "SettingWindow");
  }
  ClickButton(SettingWindow::kName, "Root/mulPage/settingPage");
  Play(game, 0.5);
  if (!backend.SaveScreenshot(dir / ("Setting" + suffix + ".png"))) return kNoPicture;
  {
    std::ofstream out(dir / ("Setting" + suffix + ".txt"));
    Report(out, text, SettingWindow::Instance()->gameObject(), "SettingWindow");
  }
  ClickButton(SettingWindow::kName, SettingWindow::kLanguageButton);
  Play(game, 1.0);
  if (!windows.IsOpen(LanguageWindow::kName)) return kNotOpen;
  if (!backend.SaveScreenshot(dir / ("Language" + suffix + ".png"))) return kNoPicture;
  {
    std::ofstream out(dir / ("Language" + suffix + ".txt"));
    Report(out, text, LanguageWindow::Instance()->gameObject(), "LanguageWindow");
  }
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool SwitchGreen(const Rgb& c) { return c[1] > 180 && c[0] < 110 && c[2] < 110; }
bool SwitchGrey(const Rgb& c) { return c[2] > 205 && c[1] > 195 && c[0] > 165 && c[0] < 200; }

struct Case {
  const char* name;
  engine::SystemLanguage language;
  size_t languageButtons;  // captions the language list shows beside its title
};

class SettingsShot : public ::testing::TestWithParam<Case> {};

TEST_P(SettingsShot, EveryCaptionFitsItsBoxAndTheSwitchesShowTheirState) {
  const Case& c = GetParam();
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  const std::string suffix = std::string("_") + c.name;
  ASSERT_EQ(shot::ShootInChild([&] { return Shoot(c.language, dir, suffix); }), kShot)
      << "10 no window, 11 no fonts, 12 no start, 13 a window did not open, 14 no picture";
  for (const char* picture : {"Sign", "Setting", "Language"}) {
    std::ifstream in(dir / (picture + suffix + ".txt"));
    size_t captions = 0;
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string path, shown;
      bool covers = false, inside = false;
      float width = 0, rectWidth = 0, height = 0, rectHeight = 0;
      words >> path >> covers >> width >> rectWidth >> height >> rectHeight >> inside;
      std::getline(words >> std::ws, shown);
      const std::string what = path + " \"" + shown + "\"";
      EXPECT_TRUE(covers) << what << ": a glyph its font lacks";
      EXPECT_LE(width, rectWidth + 0.5f) << what << ": wider than its rectangle";
      EXPECT_LE(height, rectHeight + 0.5f) << what << ": taller than its rectangle";
      EXPECT_TRUE(inside) << what << ": outside the element it labels";
      ++captions;
    }
    EXPECT_GE(captions, std::string(picture) == "Language" ? c.languageButtons : 9u) << picture;
  }
  PngImage page;
  ASSERT_TRUE(page.Load(dir / ("Setting" + suffix + ".png")));
  // The page stands 20 below the panel's centre; the tracks at x 175 of rows 270 and 150.
  EXPECT_GT(Count(page, 130, 230, 220, 270, SwitchGreen), 400) << "the sound switch is on";
  EXPECT_GT(Count(page, 130, 110, 220, 150, SwitchGrey), 400) << "the vibration switch is off";
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsShot,
                         ::testing::Values(Case{"fr", engine::SystemLanguage::French, 16},
                                           Case{"ja", engine::SystemLanguage::Japanese, 16},
                                           Case{"th", engine::SystemLanguage::Thai, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lapyard
