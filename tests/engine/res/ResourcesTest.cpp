// Resources by name below the root: extensions tried, templates cached, unsafe names refused.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

namespace {

// The root used by the tests is one level further down, so files directly in this folder lie
// outside it and serve as targets for names that try to leave.
const std::string kFixtures = std::string(LAPYARD_TEST_DIR) + "/engine/res/fixtures";

class ResourcesTest : public ::testing::Test {
 protected:
  // Runs before each test, so neither a temporary root nor a template cached by an earlier test
  // carries over.
  void SetUp() override { Resources::SetRoot(kFixtures + "/root"); }
};

}  // namespace

TEST_F(ResourcesTest, LoadTextTriesTheExactNameThenTxtTsvJson) {
  struct Case {
    const char* name;
    // No value means no such text, which is different from a file that is empty.
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"refdata/sign", "exact\n"},     // beside .txt and .tsv
      {"refdata/spin", "tsv-only\n"},  //
      {"refdata/units", "txt-wins\n"}, // .txt before .json
      {"refdata/teach", "{\"json\":2}\n"},
      {"refdata/sign.tsv", "tsv\n"},   // a name may carry its extension
      {"a..b/c", "dots are fine\n"},   // ".." inside a name is no step up
      {"refdata/missing", std::nullopt},
      {"refdata", std::nullopt},       // a folder is not a text
  };
  LogCapture log;
  // Comparing optionals checks presence and content at once, so a text found where none is
  // expected fails too.
  for (const Case& c : cases) EXPECT_EQ(Resources::LoadText(c.name), c.text) << c.name;
  EXPECT_EQ(log.Lines().size(), 0u) << "a missing text is for the caller to report";
}

TEST_F(ResourcesTest, ByteOrderMarkIsDropped) {
  // A mark left in place would stick to the first word, and a lookup of "line1" would then fail.
  EXPECT_EQ(Resources::LoadText("refdata/bom"), std::optional<std::string>("line1\tkey\n"));
}

TEST_F(ResourcesTest, NamesLeavingTheRootAreRefusedWithOneLogLine) {
  // Each of these would reach outside.txt or outside.json if it were followed.
  const std::string refused[] = {"../outside", "refdata/../../outside", "..", "refdata/..",
                                 "/etc/passwd", kFixtures + "/outside"};
  for (const std::string& name : refused) {
    // A fresh capture for each name keeps the counts separate.
    LogCapture log;
    EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
    EXPECT_EQ(Resources::LoadTemplate(name), nullptr) << name;
    // Two lines are one from LoadText and one from LoadTemplate: a refusal is not remembered
    // between calls, unlike a parse error.
    ASSERT_EQ(log.Count(LogLevel::Error), 2) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "resource name refused")) << name;
    EXPECT_TRUE(log.Contains(name)) << "the line names what was refused";
  }
  // A ".." step is refused even where it would come back inside the root.
  EXPECT_EQ(Resources::LoadText("refdata/../refdata/spin"), std::nullopt);
}

TEST_F(ResourcesTest, TemplatesAreParsedOnceAndKept) {
  // This test rewrites its file, so it works in a temporary folder and leaves the fixtures
  // untouched.
  lapyard::test::TempDir dir;
  std::filesystem::create_directories(dir / "ui");
  lapyard::test::WriteFile(dir / "ui/Win_Spin.json", R"({"name": "first"})");
  Resources::SetRoot(dir.Path());
  // The template stays owned by Resources. The pointer is used just until the next SetRoot, which
  // drops the cache behind it.
  const nlohmann::json* t = Resources::LoadTemplate("ui/Win_Spin");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ((*t)["name"], "first");

  lapyard::test::WriteFile(dir / "ui/Win_Spin.json", R"({"name": "second"})");
  // Equal pointers prove that the cached object came back; equal content alone would not.
  EXPECT_EQ(Resources::LoadTemplate("ui/Win_Spin"), t) << "the same parsed template, not read again";
  EXPECT_EQ((*t)["name"], "first");

  Resources::SetRoot(dir.Path());  // a new root forgets what was loaded
  const nlohmann::json* again = Resources::LoadTemplate("ui/Win_Spin");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ((*again)["name"], "second");
}

TEST_F(ResourcesTest, TemplateParseErrorLogsOnceWithFileAndParserMessage) {
  LogCapture log;
  // A good template first, to show that loading one adds no line to the count below.
  EXPECT_NE(Resources::LoadTemplate("ui/Win_Main"), nullptr);
  EXPECT_EQ(Resources::LoadTemplate("ui/Win_Broken"), nullptr);
  // An assertion rather than an expectation, because the next line reads the first entry.
  ASSERT_EQ(log.Lines().size(), 1u);
  const LogCapture::Line& line = log.Lines()[0];
  EXPECT_EQ(line.level, LogLevel::Error);
  EXPECT_NE(line.text.find("ui/Win_Broken.json"), std::string::npos) << line.text;
  EXPECT_NE(line.text.find("parse error"), std::string::npos) << line.text;

  // The failure is cached like a success: the second request gets null again without another parse
  // or log line.
  EXPECT_EQ(Resources::LoadTemplate("ui/Win_Broken"), nullptr);
  EXPECT_EQ(Resources::LoadTemplate("ui/Win_Nowhere"), nullptr);
  EXPECT_EQ(log.Lines().size(), 1u) << "no second line for the same file; a missing one is quiet";
}

// Where the data is found without a root set: the setting first, then beside the program as
// installed (bin/ and share/lapyard/) or as built (a data folder), never a path of the
// machine that built it.
TEST(ResourcesRoot, TheSettingElseTheFolderBesideTheProgram) {
  struct Case {
    const char* what;
    std::vector<const char*> folders;  // made below the case's folder
    const char* dataDir;               // $LAPYARD_DATA_DIR, null for unset
    const char* olderName;             // $LAPYARD_DATA
    const char* found;                 // below the case's folder; null for the fallback
  };
  const Case cases[] = {
      {"installed", {"bin", "share/lapyard", "bin/data"}, nullptr, nullptr, "share/lapyard"},
      {"the build tree's link", {"bin", "bin/data"}, nullptr, nullptr, "bin/data"},
      {"the setting wins", {"bin", "share/lapyard", "mine"}, "mine", nullptr, "mine"},
      {"the older name still counts", {"bin", "share/lapyard", "old"}, nullptr, "old", "old"},
      {"the new name before the old", {"bin", "new", "old"}, "new", "old", "new"},
      {"an empty setting is no setting", {"bin", "share/lapyard"}, "", nullptr, "share/lapyard"},
      {"nothing beside the program", {"bin", "share/other"}, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lapyard::test::TempDir dir;
    for (const char* f : c.folders) std::filesystem::create_directories(dir / f);
    auto setting = [&](const char* name, const char* value) {
      if (!value) {
        ::unsetenv(name);
      } else {
        // A relative test value stands for a folder of the case.
        ::setenv(name, *value ? (dir / value).c_str() : "", 1);
      }
    };
    setting("LAPYARD_DATA_DIR", c.dataDir);
    setting("LAPYARD_DATA", c.olderName);
    LogCapture log;
    const std::filesystem::path root = Resources::DefaultRoot(dir / "bin");
    if (c.found) {
      EXPECT_EQ(root, (dir / c.found).lexically_normal());
      EXPECT_TRUE(log.Lines().empty());
    } else {
      EXPECT_EQ(root, std::filesystem::path("data"));
      EXPECT_TRUE(log.Contains(LogLevel::Error, "set LAPYARD_DATA_DIR")) << "one line says what to do";
    }
  }
  ::unsetenv("LAPYARD_DATA_DIR");
  ::unsetenv("LAPYARD_DATA");
}

TEST(ResourcesRoot, TheSettingIsReadWhenTheRootGoesBackToTheDefault) {
  ::unsetenv("LAPYARD_DATA");
  lapyard::test::TempDir dir;
  lapyard::test::WriteFile(dir / "hello.txt", "hi");
  ::setenv("LAPYARD_DATA_DIR", dir.Path().c_str(), 1);
  Resources::SetRoot({});
  EXPECT_EQ(Resources::Root(), dir.Path());
  EXPECT_EQ(Resources::LoadText("hello"), std::optional<std::string>("hi"));
  ::unsetenv("LAPYARD_DATA_DIR");
  // This test program, as built, finds the shipped data through the link beside it.
  Resources::SetRoot({});
  EXPECT_EQ(std::filesystem::canonical(Resources::Root()), std::filesystem::canonical(LAPYARD_DATA_DIR));
}
