#pragma once
// The game's only door to the preference store: static, typed, with the shared
// encodings of the save. Keys are fixed strings chosen by the managers that own them; an enumeration
// value used as a key is passed as its name text.
//
// Before UseStore is called the door works on an in-memory store of its own, so early code
// and tests never crash; nothing written there reaches a disk.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/CivilTime.h"
#include "engine/prefs/PrefStore.h"

namespace lapyard {

class LocalSave {
 public:
  // The store to use from now on (not owned; it must outlive its use here). nullptr goes back
  // to the internal in-memory store.
  static void UseStore(engine::PrefStore* store);
  static engine::PrefStore& Store();

  // The stored value, or the default when the key is absent or holds another kind.
  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  // (stored integer, or the default taken as 1/0) == 1: a stored 2 reads as false.
  static bool GetBool(std::string_view key, bool defaultValue);
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  // Stores the integer 1 or 0.
  static void SetBool(std::string_view key, bool value);

  // Flushes the store to disk; false when that failed (the store has logged why). What did
  // not reach the disk stays pending and goes with the next save.
  static bool SaveData();
  // The same without waiting for the disk (the autosave); the next SaveData waits for it.
  static bool SaveDataInBackground();
  // Why the last SaveData failed; nullopt when it succeeded or none has run yet. A player
  // is told while this holds, and a run that ends with it exits with a failure.
  static std::optional<engine::StoreFault> SaveFailure();
  // Removes every key (the developer window only).
  static void DeleteAll();

  // Doubles are text. GetDouble: the default when the key is absent (or not a text);
  // otherwise the text read by Util::TryDoubleParse, so text that does not parse gives 0 and
  // the error log "<text> Error:<failure>".
  static double GetDouble(std::string_view key, double defaultValue);
  // Experience and other doubles: the shortest text that reads back to the same value.
  static void SetDouble(std::string_view key, double value);
  // Gold and diamonds: the custom format "0" (whole number, no exponent: 1500 -> "1500").
  // Read back with GetDouble. A non-finite value is not written (error log): the key keeps
  // its last good value.
  static void SetGold(std::string_view key, double value);

  // Longs (time stamps, durations) are decimal text; text that does not parse gives 0 with
  // the error log of Util::TryLongParse.
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static void SetLong(std::string_view key, int64_t value);

  // Date-times are the "en-US" general text ("12/23/2026 2:05:07 PM"). nullopt when the key
  // is absent or its text does not parse: the owner picks its default.
  static std::optional<engine::CivilTime> GetDateTime(std::string_view key);
  static void SetDateTime(std::string_view key, const engine::CivilTime& value);

 private:
  // Keeps the failure of a flush for SaveFailure.
  static bool Saved(bool flushed);
};

}  // namespace lapyard
