#pragma once
// The preference store: a flat map from case-sensitive string keys to values of three kinds
// (32-bit integer, 32-bit float, string), kept in memory and written to durable storage only
// by Flush(). A key holds one kind at a time: a Set of another kind replaces the value and
// its kind, and a Get of a kind the key does not hold yields the caller's default.
//
// Everything runs on the main thread; no implementation locks.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/StoreFault.h"

namespace engine {

// The kinds as numbered in durable storage (SqlitePrefStore's `kind` column).
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

class PrefStore {
 public:
  virtual ~PrefStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

  // Sets change memory only; they never touch the disk.
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Makes every change so far durable. False (after an error log) when it could not; the
  // changes then stay pending and the next Flush tries them again.
  virtual bool Flush() = 0;
  // Writes like Flush, but the wait for the disk may still run when it returns; the next
  // Flush returns only once that wait is over too. For the autosave, which must not hold a
  // frame up for the disk.
  virtual bool FlushInBackground() { return Flush(); }
  // Why the last Flush failed; None when it succeeded (or none ran).
  virtual StoreFault LastFault() const { return StoreFault::None; }
};

}  // namespace engine
