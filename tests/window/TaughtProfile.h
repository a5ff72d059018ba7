#pragma once
// A profile whose player has had the first tutorial step: pictures of the station after a
// few seconds of play then show it without the tap hand and its dimming layer over it.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/SqlitePrefStore.h"

namespace engine::test {

// The key is the first tutorial row's Des ("TeachCar").
inline bool MarkFirstTutorialStepTaught(const std::filesystem::path& profile) {
  std::string error;
  std::unique_ptr<SqlitePrefStore> store = SqlitePrefStore::Open(profile, &error);
  if (!store) return false;
  store->SetInt("TeachCar", 1);
  return store->Flush();
}

}  // namespace engine::test
