#include "engine/res/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"

// The data folder as installed, relative to the program's folder (bin/ to share/lapyard/).
#ifndef LAPYARD_DATA_BESIDE_PROGRAM
#define LAPYARD_DATA_BESIDE_PROGRAM "../share/lapyard"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResourceState {
  fs::path root;
  bool rootSet = false;
  // A failed load is kept as null too, so a missing template asked for every frame costs
  // one look at the disk and one log line, not one per request.
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> templates;
  // Templates handed out stay valid for the process (the pool keeps the pointers), so a
  // cleared cache retires them instead of freeing them.
  std::vector<std::unique_ptr<nlohmann::json>> retired;
};

// Moving the unique_ptr leaves the JSON object at its address, so pointers held by callers still
// work. Null entries are simply dropped, which lets a file that was missing be looked for again.
void Forget(ResourceState& s) {
  for (auto& [name, t] : s.templates) {
    if (t) s.retired.push_back(std::move(t));
  }
  s.templates.clear();
}

ResourceState& State() {
  static ResourceState state;
  return state;
}

bool IsFile(const fs::path& p) {
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool IsDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// The running program's own folder, symbolic links resolved; empty when it cannot be told.
fs::path ProgramDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

std::optional<std::string> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    Log::Error("cannot read the resource file " + p.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets the fail flag on `text`, not on `in`, so it passes this test and gives an
  // empty string.
  if (in.bad()) {
    Log::Error("cannot read the resource file " + p.string());
    return std::nullopt;
  }
  std::string s = std::move(text).str();
  if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
  return s;
}

}  // namespace

void Resources::SetRoot(fs::path root) {
  ResourceState& s = State();
  s.root = std::move(root);
  s.rootSet = !s.root.empty();  // empty: back to the default, read afresh
  Forget(s);
}

const fs::path& Resources::Root() {
  ResourceState& s = State();
  if (!s.rootSet) {
    s.root = DefaultRoot(ProgramDir());
    s.rootSet = true;
  }
  return s.root;
}

fs::path Resources::DefaultRoot(const fs::path& programDir) {
  // LAPYARD_DATA is the older name of the setting, still honoured.
  for (const char* name : {"LAPYARD_DATA_DIR", "LAPYARD_DATA"}) {
    if (const char* env = std::getenv(name); env && *env) return fs::path(env);
  }
  if (!programDir.empty()) {
    for (const char* beside : {LAPYARD_DATA_BESIDE_PROGRAM, "data"}) {
      fs::path dir = (programDir / beside).lexically_normal();
      if (IsDirectory(dir)) return dir;
    }
  }
  Log::Error("no data folder found beside the program (" + programDir.string() + "/" + LAPYARD_DATA_BESIDE_PROGRAM +
             " or " + programDir.string() + "/data); set LAPYARD_DATA_DIR to it");
  return fs::path("data");
}

bool Resources::IsSafeName(std::string_view path) {
  bool safe = path.empty() || path.front() != '/';
  // Whole steps are compared: "a/../b" is refused at its second step, while "a..b" is a single
  // step and passes.
  for (size_t start = 0; safe && start <= path.size();) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (path.substr(start, slash - start) == "..") safe = false;
    start = slash + 1;
  }
  if (!safe) Log::Error("resource name refused (absolute or with \"..\"): \"" + std::string(path) + "\"");
  return safe;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!IsSafeName(path)) return std::nullopt;
  fs::path base = Root() / fs::path(path);
  if (IsFile(base)) return ReadFile(base);
  for (const char* ext : {".txt", ".tsv", ".json"}) {
    fs::path p = base;
    // Appends to the name rather than replacing an extension: "a.b" becomes "a.b.txt".
    p += ext;
    if (IsFile(p)) return ReadFile(p);
  }
  return std::nullopt;
}

const nlohmann::json* Resources::LoadTemplate(std::string_view path) {
  ResourceState& s = State();
  // A cached null is returned here as well. Refused names never enter the cache, so each request
  // for one logs again.
  if (auto it = s.templates.find(path); it != s.templates.end()) return it->second.get();
  if (!IsSafeName(path)) return nullptr;
  fs::path file = Root() / fs::path(path);
  file += ".json";
  std::unique_ptr<nlohmann::json> parsed;
  if (IsFile(file)) {
    if (std::optional<std::string> text = ReadFile(file)) {
      try {
        parsed = std::make_unique<nlohmann::json>(nlohmann::json::parse(*text));
      } catch (const nlohmann::json::exception& e) {
        Log::Error("template " + file.string() + ": " + e.what());
      }
    }
  }
  // Reached after a failure too, with `parsed` still null, which is how a missing or malformed
  // file is remembered.
  return s.templates.emplace(std::string(path), std::move(parsed)).first->second.get();
}

void Resources::ClearCache() { Forget(State()); }

}  // namespace engine
