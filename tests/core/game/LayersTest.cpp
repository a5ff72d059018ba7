// The arrows between the folders of src/ run one way: a folder includes only folders below
// it, so the engine never leans on the game, the spine never on a subsystem, a simulation
// record never on its view, and only the program names a backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace lapyard {
namespace {

// Bottom first. A folder not listed here is a test failure, so a new one must take a place.
const std::vector<std::string> kLayers = {"engine", "core", "services", "economy", "station",
                                          "boosters", "scene", "ui", "game", "app"};

struct Include {
  std::string file;
  int line;
  std::string target;
};

std::vector<Include> IncludesUnder(const std::filesystem::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::vector<Include> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::smatch m;
      if (std::regex_search(text, m, kInclude)) {
        out.push_back({std::filesystem::relative(entry.path(), root).generic_string(), n, m[1]});
      }
    }
  }
  return out;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// Which include breaks which rule, if any.
std::string Fault(const Include& inc, const std::map<std::string, int>& rank) {
  const std::string from = TopFolder(inc.file);
  const std::string to = TopFolder(inc.target);
  if (inc.target.find('/') == std::string::npos) return "";  // beside the file itself
  const auto f = rank.find(from);
  if (f == rank.end()) return "folder " + from + " has no place in the layer order";
  const auto t = rank.find(to);
  if (t == rank.end()) return "";  // a library's header
  if (t->second > f->second) return from + " includes " + to + ", which stands above it";
  const bool backend = inc.target.starts_with("engine/backend/sdl/") ||
                       inc.target.starts_with("engine/backend/headless/") || inc.target.starts_with("engine/render/gl/");
  if (backend && from != "app" && !inc.file.starts_with("engine/backend/") && !inc.file.starts_with("engine/render/gl/")) {
    return "only app/ names a backend";
  }
  return "";
}

TEST(Layers, EveryIncludeRunsDown) {
  std::map<std::string, int> rank;
  for (size_t i = 0; i < kLayers.size(); ++i) rank[kLayers[i]] = static_cast<int>(i);
  const std::filesystem::path src = std::filesystem::path(LAPYARD_TEST_DIR) / ".." / "src";
  const std::vector<Include> includes = IncludesUnder(src);
  ASSERT_GT(includes.size(), 100u) << "no sources found under " << src;
  for (const Include& inc : includes) {
    const std::string fault = Fault(inc, rank);
    EXPECT_EQ(fault, "") << inc.file << ":" << inc.line << ": #include \"" << inc.target << "\"";
  }
}

TEST(Layers, TheRuleCatchesAnIncludeRunningUpAndABackendNamedOutsideTheProgram) {
  std::map<std::string, int> rank;
  for (size_t i = 0; i < kLayers.size(); ++i) rank[kLayers[i]] = static_cast<int>(i);
  struct Case {
    Include inc;
    bool faulty;
  };
  const Case cases[] = {
      {{"station/CarMgr.cpp", 1, "economy/WorldMgr.h"}, false},
      {{"station/CarMgr.cpp", 1, "scene/CarViews.h"}, true},
      {{"core/save/LocalSave.cpp", 1, "economy/GradeMgr.h"}, true},
      {{"engine/ui/Label.cpp", 1, "core/bus/Send.h"}, true},
      {{"ui/MainWindow.cpp", 1, "engine/backend/sdl/SdlBackend.h"}, true},
      {{"app/App.cpp", 1, "engine/backend/sdl/SdlBackend.h"}, false},
      {{"engine/backend/sdl/SdlBackend.cpp", 1, "engine/render/gl/GlRenderer.h"}, false},
      {{"newfolder/Thing.cpp", 1, "core/bus/Send.h"}, true},
      {{"game/Launch.cpp", 1, "Launch.h"}, false},
      {{"scene/CarModels.h", 1, "nlohmann/json.hpp"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!Fault(c.inc, rank).empty(), c.faulty) << c.inc.file << " -> " << c.inc.target;
  }
}

}  // namespace
}  // namespace lapyard
