// The font list as data: missing files and bad entries cost one log line each, never the
// text.
#include <gtest/gtest.h>

#include "FontFixture.h"
#include "engine/base/Log.h"

namespace lapyard::testing {
namespace {

using engine::LogLevel;

// Parsing alone is tested here, so the made-up file paths are never opened. A bad face, language
// or fallback must not take its good neighbours with it: of the four faces, "good" and "badindex"
// stay.
TEST(FontList, BadEntriesAreLoggedAndLeftOut) {
  engine::LogCapture log;
  const engine::FontList list = ListOf(R"({
    "faces": {"good": {"file": "/a.ttf", "face": 2, "script": "Hani"}, "nofile": {}, "badindex": {"file": "/b.ttf", "face": -1},
              "notobject": 3},
    "languages": {"DE": {"faces": ["good", 7]}, "XX": "sans"},
    "fallback": "good"})");
  ASSERT_EQ(list.faces.size(), 2u);
  const engine::FontFace* good = list.Face("good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->index, 2);
  EXPECT_EQ(good->script, "Hani");
  // A negative face index does not drop the face; it falls back to 0, the first face in the file.
  EXPECT_EQ(list.Face("badindex")->index, 0);
  ASSERT_EQ(list.languages.count("DE"), 1u);
  // The 7 is skipped as a non-name while DE keeps its valid face.
  EXPECT_EQ(list.languages.at("DE").faces, std::vector<std::string>{"good"});
  EXPECT_EQ(list.languages.count("XX"), 0u);
  // A bare string is not read as a list of one, even though it names a known face.
  EXPECT_TRUE(list.fallback.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);
  EXPECT_FALSE(log.Contains("no usable font"));
}

TEST(FontList, TheShippedListOpensWithoutAWordAndNamesAFaceForEveryLanguage) {
  // Capturing starts before the list is loaded, so warnings from parsing and from opening both
  // count.
  engine::LogCapture log;
  const engine::FontList list = engine::LoadFontList();
  engine::FontSystem fonts;
  ASSERT_TRUE(fonts.Open(list));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  EXPECT_FALSE(list.fallback.empty());
  // Inside this loop "fonts" is the language's own entry and hides the FontSystem above.
  for (const auto& [tag, fonts] : list.languages) {
    ASSERT_FALSE(fonts.faces.empty()) << tag;
    for (const std::string& face : fonts.faces) EXPECT_NE(list.Face(face), nullptr) << tag << " " << face;
  }
}

TEST(FontSystem, AMissingFileIsLoggedOnceAndTheNextFontDraws) {
  engine::LogCapture log;
  engine::FontSystem fonts;
  ASSERT_TRUE(fonts.Open(ListOf(R"({
    "faces": {"gone": {"file": "/nowhere/Gone.ttf"}, "sans": {"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
    "languages": {"DE": {"faces": ["gone", "sans"]}},
    "fallback": ["sans"]})")));
  // The warning comes from Open itself, before any language is chosen.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "font file missing: /nowhere/Gone.ttf"));
  // Going to another language and back must not report the missing file again.
  fonts.SetLanguage("DE");
  fonts.SetLanguage("Key");
  fonts.SetLanguage("DE");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // DE lists "gone" and "sans", and the fallback is "sans" too: the missing face is dropped and
  // the repeated one appears once, leaving a chain of one.
  ASSERT_EQ(fonts.chainSize(), 1u);
  EXPECT_EQ(fonts.chainFaceName(0), "sans");
  EXPECT_TRUE(fonts.Covers(0, "Größe"));
}

TEST(FontSystem, WithoutAnyFontItStaysClosed) {
  const struct {
    const char* name;
    const char* json;
    const char* line;
    int lines = 2;  // what is wrong, and that the built-in glyphs stay
  } cases[] = {
      {"missing files", R"({"faces": {"a": {"file": "/nowhere/A.ttf"}}, "fallback": ["a"]})", "font file missing"},
      {"not a font", R"({"faces": {"a": {"file": "/etc/hostname"}}, "fallback": ["a"]})", "cannot be opened"},
      {"no faces", R"({"fallback": ["a"]})", "the list names no usable font", 1},
      {"not an object", R"([1, 2])", "the list is not an object", 1},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case keeps the counts from adding up.
    engine::LogCapture log;
    engine::FontSystem fonts;
    EXPECT_FALSE(fonts.Open(ListOf(c.json))) << c.name;
    EXPECT_FALSE(fonts.open()) << c.name;
    EXPECT_TRUE(log.Contains(c.line)) << c.name;
    EXPECT_TRUE(log.Contains("text uses the built-in glyphs")) << c.name;
    // Warnings and errors are summed, so the test does not fix which level each line has.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), c.lines) << c.name;
    EXPECT_EQ(fonts.chainSize(), 0u);
    // Entry 0 is past the end of the empty chain, and must answer false.
    EXPECT_FALSE(fonts.Covers(0, "a"));
  }
}

TEST(FontSystem, ANameOrScriptThatPointsNowhereIsReported) {
  engine::LogCapture log;
  engine::FontSystem fonts;
  ASSERT_TRUE(fonts.Open(ListOf(R"({
    "faces": {"sans": {"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
    "languages": {"DE": {"faces": ["snas"], "script": "Latin"}, "TH": {"faces": ["sans"], "script": "Thai"}},
    "fallback": ["sans"]})")));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "language DE names an unknown face snas"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "language DE names an unknown script Latin"));
  // Both come from DE; TH's "Thai" is a known script and adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  fonts.SetLanguage("DE");
  // DE's only face name is unknown, so its chain starts with the fallback.
  EXPECT_EQ(fonts.chainFaceName(0), "sans");
}

}  // namespace
}  // namespace lapyard::testing
