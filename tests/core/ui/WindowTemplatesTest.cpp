// Every shipped window template against what its window's code needs: one table over the
// catalog of windows, plus the shared interface templates. A content fault (a renamed
// child, a lost component, a template without its window) fails here, not in play.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Template.h"
#include "ui/AdOverlay.h"
#include "ui/BaseWindow.h"
#include "ui/WindowCatalog.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

// Gives null when the template cannot be loaded, so callers assert on the result before using it.
engine::GameObject* Build(const std::string& name) {
  const nlohmann::json* t = engine::Resources::LoadTemplate("ui/" + name);
  return t ? engine::InstantiateTemplate(*t, nullptr, name, true) : nullptr;
}

TEST(WindowTemplates, EveryWindowTemplateHoldsWhatItsWindowNeeds) {
  WindowMgr::Instance();
  // An empty catalog would let the loop below pass without checking a single template.
  ASSERT_FALSE(AllWindows().empty());
  for (const WindowEntry& w : AllWindows()) {
    const std::string name = "Win_" + std::string(w.name);
    // The capture starts before Build, so errors logged while the template is instantiated count
    // as well as those from CheckNeeds.
    engine::LogCapture log;
    engine::GameObject* root = Build(name);
    ASSERT_NE(root, nullptr) << name << " is missing or not JSON";
    EXPECT_NE(root->GetComponent<WindowInfo>(), nullptr) << name;
    const BaseWindow* window = root->GetComponent<BaseWindow>();
    ASSERT_NE(window, nullptr) << name << " carries no window component";
    // Catches a template that carries the component of some other window.
    EXPECT_EQ(window->WindowName(), w.name) << name;
    EXPECT_EQ(CheckNeeds(name, *root, w.needs), 0) << name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << name << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
  }
  for (const WindowPartEntry& part : AllWindowParts()) {
    const std::string name = "Win_" + std::string(part.window);
    engine::LogCapture log;
    engine::GameObject* root = Build(name);
    ASSERT_NE(root, nullptr) << name;
    // The needs of a part are looked up from the object at its path, not from the window's root;
    // the longer name only labels the messages.
    const engine::GameObject* at = root->Find(part.path);
    ASSERT_NE(at, nullptr) << name << " has no " << part.path;
    EXPECT_EQ(CheckNeeds(name + "/" + std::string(part.path), *at, part.needs), 0) << name << "/" << part.path;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << name << "/" << part.path;
  }
  // These templates are not windows: they have no Win_ prefix, and only their needs are checked.
  const std::pair<const char*, std::span<const ChildNeed>> shared[] = {
      {"WindowClose", WindowCloseNeeds()}, {"WindowMask", WindowMaskNeeds()}, {"AdOverlay", AdOverlay::kNeeds}};
  for (const auto& [name, needs] : shared) {
    engine::LogCapture log;
    engine::GameObject* root = Build(name);
    ASSERT_NE(root, nullptr) << name;
    EXPECT_EQ(CheckNeeds(name, *root, needs), 0) << name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << name;
  }
}

// The opposite direction to the test above: from the files on disk back to the catalog, so a
// template left behind by a removed window is found.
TEST(WindowTemplates, EveryWindowTemplateBelongsToAWindow) {
  std::set<std::string> known;
  for (const WindowEntry& w : AllWindows()) known.insert("Win_" + std::string(w.name) + ".json");
  for (const auto& f : std::filesystem::directory_iterator(engine::Resources::Root() / "ui")) {
    const std::string file = f.path().filename().string();
    // Searching from position 0 makes this a test of the prefix. WindowMask.json is skipped,
    // because its fourth letter is d and not an underscore.
    if (file.rfind("Win_", 0) != 0) continue;
    EXPECT_TRUE(known.contains(file)) << file << " has no window class";
  }
}

}  // namespace
}  // namespace lapyard
