/*
 * Checks which folder is chosen for the profile under different environments. Each case sets
 * XDG_DATA_HOME and HOME through guards that put the old values back, because the environment
 * belongs to the whole process and other tests read it too.
 */
#include "engine/prefs/ProfileDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or unsets an environment variable for one test and puts it back afterwards.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied into a string, since a later setenv may invalidate the pointer from getenv. An empty
    // optional means the variable was unset, which differs from set but empty.
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Just the pointer is kept, so the name must outlive the guard; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ProfileDir, FollowsXdgDataHomeWhenAbsolute) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/lapyard"},
      {"relative/xdg", "/home/ann", "/home/ann/.local/share/lapyard"},
      {"", "/home/ann", "/home/ann/.local/share/lapyard"},
      {nullptr, "/home/bob", "/home/bob/.local/share/lapyard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Both guards end with the loop round, so the next case starts from the original environment.
    // A relative or empty XDG_DATA_HOME falls back to HOME.
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(DefaultProfileDir(), std::filesystem::path(c.expected));
  }
}

TEST(ProfileDir, WithoutHomeUsesThePasswordDatabase) {
  EnvVar xdg("XDG_DATA_HOME", nullptr);
  EnvVar home("HOME", nullptr);
  const std::filesystem::path dir = DefaultProfileDir();
  // The folder above depends on the account running the test, so just the last part is compared.
  EXPECT_EQ(dir.filename(), "lapyard");
  EXPECT_FALSE(dir.empty());
}

}  // namespace
}  // namespace engine
