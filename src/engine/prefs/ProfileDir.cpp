/*
 * Picks the folders for lasting data and for the cache by trying an XDG variable, then the home
 * folder, then a path relative to the working directory, keeping nothing between calls.
 */
#include "engine/prefs/ProfileDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

bool IsAbsolute(const char* p) { return p && p[0] == '/'; }

std::filesystem::path Home() {
  std::filesystem::path home;
  if (const char* h = std::getenv("HOME"); IsAbsolute(h)) {
    home = h;
  } else {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fixed size. The strings in pw point into
    // this buffer, so it must live until pw_dir is copied.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    // A user without an entry also yields 0, with found left null.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && IsAbsolute(pw.pw_dir)) {
      home = pw.pw_dir;
    }
  }
  return home;
}

// $XDG_<kind>_HOME/lapyard, else <home>/<fallback>/lapyard, else ./lapyard.
std::filesystem::path XdgDir(const char* variable, const char* fallback) {
  if (const char* xdg = std::getenv(variable); IsAbsolute(xdg)) return std::filesystem::path(xdg) / "lapyard";
  const std::filesystem::path home = Home();
  if (home.empty()) return std::filesystem::path("lapyard");
  return home / fallback / "lapyard";
}

}  // namespace

std::filesystem::path DefaultProfileDir() { return XdgDir("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path DefaultCacheDir() { return XdgDir("XDG_CACHE_HOME", ".cache"); }

}  // namespace engine
