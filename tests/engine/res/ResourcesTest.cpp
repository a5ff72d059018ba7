// Resources by name below the root: extensions tried, templates cached, unsafe names refused.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

namespace {

const std::string kFixtures = std::string(LAPYARD_TEST_DIR) + "/engine/res/fixtures";

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetRoot(kFixtures + "/root"); }
};

}  // namespace

TEST_F(ResourcesTest, LoadTextTriesTheExactNameThenTxtTsvJson) {
  struct Case {
    const char* name;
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
  for (const Case& c : cases) EXPECT_EQ(Resources::LoadText(c.name), c.text) << c.name;
  EXPECT_EQ(log.Lines().size(), 0u) << "a missing text is for the caller to report";
}

TEST_F(ResourcesTest, ByteOrderMarkIsDropped) {
  EXPECT_EQ(Resources::LoadText("refdata/bom"), std::optional<std::string>("line1\tkey\n"));
}

TEST_F(ResourcesTest, NamesLeavingTheRootAreRefusedWithOneLogLine) {
  // Each of these would reach outside.txt or outside.json if it were followed.
  const std::string refused[] = {"../outside", "refdata/../../outside", "..", "refdata/..",
                                 "/etc/passwd", kFixtures + "/outside"};
  for (const std::string& name : refused) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
    EXPECT_EQ(Resources::LoadTemplate(name), nullptr) << name;
    ASSERT_EQ(log.Count(LogLevel::Error), 2) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "resource name refused")) << name;
    EXPECT_TRUE(log.Contains(name)) << "the line names what was refused";
  }
  // A ".." step is refused even where it would come back inside the root.
  EXPECT_EQ(Resources::LoadText("refdata/../refdata/spin"), std::nullopt);
}

TEST_F(ResourcesTest, TemplatesAreParsedOnceAndKept) {
  lapyard::test::TempDir dir;
  std::filesystem::create_directories(dir / "ui");
  lapyard::test::WriteFile(dir / "ui/Win_Spin.json", R"({"name": "first"})");
  Resources::SetRoot(dir.Path());
  const nlohmann::json* t = Resources::LoadTemplate("ui/Win_Spin");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ((*t)["name"], "first");

  lapyard::test::WriteFile(dir / "ui/Win_Spin.json", R"({"name": "second"})");
  EXPECT_EQ(Resources::LoadTemplate("ui/Win_Spin"), t) << "the same parsed template, not read again";
  EXPECT_EQ((*t)["name"], "first");

  Resources::SetRoot(dir.Path());  // a new root forgets what was loaded
  const nlohmann::json* again = Resources::LoadTemplate("ui/Win_Spin");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ((*again)["name"], "second");
}

TEST_F(ResourcesTest, TemplateParseErrorLogsOnceWithFileAndParserMessage) {
  LogCapture log;
  EXPECT_NE(Resources::LoadTemplate("ui/Win_Main"), nullptr);
  EXPECT_EQ(Resources::LoadTemplate("ui/Win_Broken"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  const LogCapture::Line& line = log.Lines()[0];
  EXPECT_EQ(line.level, LogLevel::Error);
  EXPECT_NE(line.text.find("ui/Win_Broken.json"), std::string::npos) << line.text;
  EXPECT_NE(line.text.find("parse error"), std::string::npos) << line.text;

  EXPECT_EQ(Resources::LoadTemplate("ui/Win_Broken"), nullptr);
  EXPECT_EQ(Resources::LoadTemplate("ui/Win_Nowhere"), nullptr);
  EXPECT_EQ(log.Lines().size(), 1u) << "no second line for the same file; a missing one is quiet";
}

TEST(ResourcesRoot, EnvironmentOverridesTheBuiltInFolder) {
  ::unsetenv("LAPYARD_DATA");
  Resources::SetRoot({});
  EXPECT_EQ(Resources::Root(), std::filesystem::path(LAPYARD_DATA_DIR));

  lapyard::test::TempDir dir;
  lapyard::test::WriteFile(dir / "hello.txt", "hi");
  ::setenv("LAPYARD_DATA", dir.Path().c_str(), 1);
  Resources::SetRoot({});
  EXPECT_EQ(Resources::Root(), dir.Path());
  EXPECT_EQ(Resources::LoadText("hello"), std::optional<std::string>("hi"));
  ::unsetenv("LAPYARD_DATA");
}
