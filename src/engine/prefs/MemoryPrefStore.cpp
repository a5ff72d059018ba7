#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

bool MemoryPrefStore::HasKey(std::string_view key) const { return map_.Find(key) != nullptr; }
int32_t MemoryPrefStore::GetInt(std::string_view key, int32_t defaultValue) const {
  return map_.Get<int32_t>(key, defaultValue);
}
float MemoryPrefStore::GetFloat(std::string_view key, float defaultValue) const {
  return map_.Get<float>(key, defaultValue);
}
std::string MemoryPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return map_.GetString(key, defaultValue);
}
void MemoryPrefStore::SetInt(std::string_view key, int32_t value) { map_.SetInt(key, value); }
void MemoryPrefStore::SetFloat(std::string_view key, float value) { map_.SetFloat(key, value); }
void MemoryPrefStore::SetString(std::string_view key, std::string_view value) { map_.SetString(key, value); }
void MemoryPrefStore::DeleteKey(std::string_view key) { map_.Erase(key); }
void MemoryPrefStore::DeleteAll() { map_.Clear(); }

bool MemoryPrefStore::Flush() {
  // Nothing to write; only the change marks are dropped so they do not pile up.
  map_.ClearPending();
  return true;
}

}  // namespace engine
