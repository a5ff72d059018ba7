/*
 * Picks the folder for saves by trying the environment first, then the password database, then a
 * relative path, and accepts only absolute candidates on the way.
 */
#include "engine/prefs/ProfileDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

bool IsAbsolute(const char* p) { return p && p[0] == '/'; }

}  // namespace

std::filesystem::path DefaultProfileDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); IsAbsolute(xdg)) {
    return std::filesystem::path(xdg) / "lapyard";
  }
  std::filesystem::path home;
  if (const char* h = std::getenv("HOME"); IsAbsolute(h)) {
    home = h;
  } else {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit; 16384 bytes are used then.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    // A user without an entry yields 0 with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && IsAbsolute(pw.pw_dir)) {
      home = pw.pw_dir;
    }
  }
  if (home.empty()) return std::filesystem::path("lapyard");
  return home / ".local" / "share" / "lapyard";
}

}  // namespace engine
