// The window's text follows the player's language.
#include <gtest/gtest.h>

#include "app/TextFonts.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/res/Resources.h"
#include "support/TempDir.h"
#include "engine/render/text/TextRaster.h"
#include "engine/ui/TextMeasure.h"

namespace lapyard::testing {
namespace {

// Gives each test its own in-memory store for LocalSave. The test framework builds a new fixture
// object per test, so nothing saved by one test reaches the next. TearDown detaches the store
// before the member dies, so LocalSave is not left with a dangling pointer.
class TextFontsTest : public ::testing::Test {
 protected:
  void SetUp() override { LocalSave::UseStore(&store); }
  void TearDown() override { LocalSave::UseStore(nullptr); }
  engine::MemoryPrefStore store;
};

TEST_F(TextFontsTest, InstallsMeasurerAndRasterAndRemovesThemAfter) {
  // The width before anything is installed is the baseline for both the narrower width inside the
  // block and the restored one after it.
  const float fixed = engine::GetTextMeasurer().Width("iiii", 0, 20);
  {
    // The block ends this object's life early: its destructor has to take the raster and the
    // measurer away again.
    TextFonts text;
    ASSERT_TRUE(text.Install());
    ASSERT_NE(engine::GetTextRaster(), nullptr);
    // Proportional now: narrow letters are narrower than the fixed advance.
    EXPECT_LT(engine::GetTextMeasurer().Width("iiii", 0, 20), fixed);
    engine::TextImage img;
    EXPECT_TRUE(engine::GetTextRaster()->Render("Gold", 0, 24, img));
  }
  EXPECT_EQ(engine::GetTextRaster(), nullptr);
  EXPECT_EQ(engine::GetTextMeasurer().Width("iiii", 0, 20), fixed);
}

// No font list (or no font file): the built-in glyphs and the fixed advance stay.
TEST_F(TextFontsTest, WithoutFontsNothingIsInstalled) {
  lapyard::test::TempDir empty;
  engine::Resources::SetRoot(empty.Path());
  engine::LogCapture log;
  // An unchanged generation shows that neither the failed Install nor the later language change
  // touched the measurer.
  const uint32_t generation = engine::TextMeasurerGeneration();
  {
    TextFonts text;
    EXPECT_FALSE(text.Install());
    EXPECT_EQ(engine::GetTextRaster(), nullptr);
    EXPECT_EQ(engine::TextMeasurerGeneration(), generation);
    SettingsMgr::Instance().SetCurLang(Language::Thai);
    EXPECT_EQ(engine::TextMeasurerGeneration(), generation);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no font list found; text uses the built-in glyphs"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  // The root is set for the whole process, so it must not go on naming the temporary folder after
  // this test.
  engine::Resources::SetRoot({});
}

TEST_F(TextFontsTest, TheFontFollowsTheLanguageAndLabelsLayOutAgain) {
  // Chosen before Install, so the first font must come from the language already set, not from a
  // change.
  SettingsMgr::Instance().SetCurLang(Language::German);
  TextFonts text;
  ASSERT_TRUE(text.Install());
  EXPECT_EQ(text.fonts().language(), "DE");

  const uint32_t generation = engine::TextMeasurerGeneration();
  SettingsMgr::Instance().SetCurLang(Language::Thai);
  EXPECT_EQ(text.fonts().language(), "TH");
  EXPECT_EQ(text.fonts().chainFaceName(0), "thai");
  EXPECT_NE(engine::TextMeasurerGeneration(), generation);

  // Announced again unchanged: nothing to lay out anew.
  const uint32_t thai = engine::TextMeasurerGeneration();
  SettingsMgr::Instance().SetCurLang(Language::Thai);
  EXPECT_EQ(engine::TextMeasurerGeneration(), thai);

  SettingsMgr::Instance().SetCurLang(Language::ChineseTraditional);
  EXPECT_EQ(text.fonts().chainFaceName(0), "cjk_tc");
}

}  // namespace
}  // namespace lapyard::testing
