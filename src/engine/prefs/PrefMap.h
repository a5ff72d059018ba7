#pragma once
// The in-memory table shared by the stores, with the bookkeeping a durable store needs to
// write only what changed: a flag per changed entry, the keys deleted since, and whether
// everything was deleted. Internal to engine/prefs.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/prefs/PrefStore.h"

namespace engine::prefs_detail {

// Lets the tables be searched with a string_view without building a std::string.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// Alternatives in PrefKind order.
using PrefValue = PrefVariant;

inline PrefKind KindOf(const PrefValue& v) { return static_cast<PrefKind>(v.index()); }

class PrefMap {
 public:
  struct Entry {
    PrefValue value;
    bool dirty = false;
  };

  const PrefValue* Find(std::string_view key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second.value;
  }

  template <typename T>
  T Get(std::string_view key, T defaultValue) const {
    const PrefValue* v = Find(key);
    if (!v) return defaultValue;
    const T* t = std::get_if<T>(v);
    return t ? *t : defaultValue;
  }

  std::string GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
  }

  void SetInt(std::string_view key, int32_t value) { SetScalar(key, value); }
  void SetFloat(std::string_view key, float value) { SetScalar(key, value); }

  // Setting the value a key already holds is no change: nothing to write at the next flush.
  void SetString(std::string_view key, std::string_view value) {
    bool created = false;
    Entry& e = Slot(key, created);
    if (std::string* s = std::get_if<std::string>(&e.value); s && !created) {
      if (*s == value) return;
      s->assign(value);  // reuses the capacity: no allocation for a same-length rewrite
    } else {
      e.value.emplace<std::string>(value);
    }
    e.dirty = true;
  }

  void Erase(std::string_view key) {
    auto it = map_.find(key);
    if (it == map_.end()) return;
    erased_.insert(it->first);
    map_.erase(it);
  }

  void Clear() {
    map_.clear();
    erased_.clear();
    cleared_ = true;
  }

  // Loads a value as already stored: not a change to write back.
  void Load(std::string key, PrefValue value) { map_[std::move(key)] = Entry{std::move(value), false}; }

  size_t Size() const { return map_.size(); }

  template <typename F>
  void ForEach(F&& f) const {
    for (const auto& [k, e] : map_) f(k, e.value);
  }

  bool HasPending() const {
    if (cleared_ || !erased_.empty()) return true;
    for (const auto& [k, e] : map_) {
      if (e.dirty) return true;
    }
    return false;
  }
  bool PendingClear() const { return cleared_; }
  const std::unordered_set<std::string, KeyHash, std::equal_to<>>& PendingErased() const { return erased_; }
  template <typename F>
  void ForEachDirty(F&& f) const {
    for (const auto& [k, e] : map_) {
      if (e.dirty) f(k, e.value);
    }
  }
  void ClearPending() {
    for (auto& [k, e] : map_) e.dirty = false;
    erased_.clear();
    cleared_ = false;
  }

 private:
  Entry& Slot(std::string_view key, bool& created) {
    auto it = map_.find(key);
    if (it != map_.end()) return it->second;
    created = true;
    if (!erased_.empty()) {
      auto er = erased_.find(key);
      if (er != erased_.end()) erased_.erase(er);
    }
    return map_.emplace(std::string(key), Entry{}).first->second;
  }

  template <typename T>
  void SetScalar(std::string_view key, T value) {
    bool created = false;
    Entry& e = Slot(key, created);
    if (T* t = std::get_if<T>(&e.value); t && !created) {
      // Bitwise, so that -0.0f over 0.0f counts as a change and NaN over NaN does not.
      if (std::memcmp(t, &value, sizeof(T)) == 0) return;
      *t = value;
    } else {
      e.value.template emplace<T>(value);
    }
    e.dirty = true;
  }

  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> map_;
  std::unordered_set<std::string, KeyHash, std::equal_to<>> erased_;
  bool cleared_ = false;
};

}  // namespace engine::prefs_detail
