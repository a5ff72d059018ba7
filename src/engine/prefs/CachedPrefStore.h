#pragma once
// The part every store shares: values live in memory, in a map that remembers which keys
// changed since the last flush. A store adds only how a flush makes them durable.

#include "engine/prefs/PrefMap.h"
#include "engine/prefs/PrefStore.h"

namespace engine {

class CachedPrefStore : public PrefStore {
 public:
  bool HasKey(std::string_view key) const override { return map_.Find(key) != nullptr; }
  int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
    return map_.Get<int32_t>(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue) const override { return map_.Get<float>(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return map_.GetString(key, defaultValue);
  }
  void SetInt(std::string_view key, int32_t value) override { map_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { map_.SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override { map_.SetString(key, value); }
  void DeleteKey(std::string_view key) override { map_.Erase(key); }
  void DeleteAll() override { map_.Clear(); }
  void ForEachEntry(const std::function<void(const std::string&, const PrefVariant&)>& visit) const override {
    map_.ForEach(visit);
  }

  size_t Size() const { return map_.Size(); }

 protected:
  prefs_detail::PrefMap map_;
};

}  // namespace engine
