#pragma once
// A preference store that lives and dies with the process: for tests, and for the time
// before the real store is opened. Flush succeeds and writes nothing.

#include "engine/prefs/PrefMap.h"
#include "engine/prefs/PrefStore.h"

namespace engine {

class MemoryPrefStore final : public PrefStore {
 public:
  bool HasKey(std::string_view key) const override;
  int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
  float GetFloat(std::string_view key, float defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Flush() override;

  size_t Size() const { return map_.Size(); }

 private:
  prefs_detail::PrefMap map_;
};

}  // namespace engine
