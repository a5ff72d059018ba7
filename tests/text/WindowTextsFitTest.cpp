// Every text the player can see in every window and on the main window's panels, measured
// with the real fonts in English, Japanese and Thai against its box, its reading size, its
// words and the buttons beside it. A window added to the catalog without a row fails.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/TextFonts.h"
#include "core/settings/Language.h"
#include "core/settings/SettingsMgr.h"
#include "support/GameHarness.h"
#include "support/WindowViews.h"
#include "ui/WindowCatalog.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::WindowView;

constexpr Language kThreeLanguages[] = {Language::English, Language::Japanese, Language::Thai};

// The settings window and its language list have their own pictures and checks.
const std::set<std::string_view> kCheckedElsewhere = {"SettingWindow", "LanguageWindow"};

TEST(WindowTextsFit, EveryWindowOfTheCatalogHasItsRow) {
  std::set<std::string_view> rows;
  for (const WindowView& c : testing::kWindowViews) rows.insert(c.window);
  WindowMgr::Instance();
  for (const WindowEntry& w : AllWindows()) {
    if (kCheckedElsewhere.contains(w.name)) continue;
    EXPECT_TRUE(rows.contains(w.name)) << w.name << " has no row in the table of window views";
  }
}

class WindowTextsFit : public ::testing::TestWithParam<WindowView> {};

TEST_P(WindowTextsFit, InEnglishJapaneseAndThai) {
  const WindowView& c = GetParam();
  TextFonts fonts;
  ASSERT_TRUE(fonts.Install()) << "the font packages are installed";
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  h.game->RunSeconds(0.5);
  c.open(*h.game);
  h.game->RunSeconds(1.0);
  ASSERT_TRUE(WindowMgr::Instance().IsOpen(c.window));
  BaseWindow* window = WindowMgr::Instance().GetWindow(c.window);
  const testing::Views views = c.views.empty() ? testing::Views{[](Game&) {}} : c.views;
  for (Language lang : kThreeLanguages) {
    SettingsMgr::Instance().SetCurLang(lang);
    for (size_t v = 0; v < views.size(); ++v) {
      views[v](*h.game);
      h.game->RunSeconds(0.5);
      const std::string where = std::string(LanguageColumn(lang)) + " view " + std::to_string(v);
      for (const std::string& fault : testing::TextFaults(*h.game, window->gameObject(), where)) ADD_FAILURE() << fault;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsFit, ::testing::ValuesIn(testing::kWindowViews),
                         [](const auto& info) { return std::string(info.param.row); });

}  // namespace
}  // namespace lapyard
