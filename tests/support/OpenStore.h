#pragma once
// The SQLite store of a profile folder opened for a test, which fails with the reason when
// it cannot be.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/SqlitePrefStore.h"

namespace lapyard::test {

inline std::unique_ptr<engine::SqlitePrefStore> OpenOk(const std::filesystem::path& dir) {
  std::string error;
  auto store = engine::SqlitePrefStore::Open(dir, &error);
  EXPECT_TRUE(store) << error;
  return store;
}

}  // namespace lapyard::test
