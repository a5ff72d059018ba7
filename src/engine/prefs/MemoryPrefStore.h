#pragma once
// A preference store that lives and dies with the process: for tests, and for the time
// before the real store is opened. Flush succeeds and writes nothing.

#include "engine/prefs/CachedPrefStore.h"

namespace engine {

class MemoryPrefStore final : public CachedPrefStore {
 public:
  bool Flush() override;
};

}  // namespace engine
