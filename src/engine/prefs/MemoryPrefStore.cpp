#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

bool MemoryPrefStore::Flush() {
  // Nothing to write; only the change marks are dropped so they do not pile up.
  map_.ClearPending();
  return true;
}

}  // namespace engine
