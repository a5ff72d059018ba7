/*
 * Turns the game's typed reads and writes into calls on one preference store, picked anew on each
 * call: the installed one, or an in-memory fallback. Numbers that need more than an int or float,
 * and date-times, travel as text, formatted on the way in and parsed on the way out. Setters only
 * change the store; SaveData or SaveDataInBackground asks it to flush, and the outcome stays in
 * shared state for SaveFailure.
 */
#include "core/save/LocalSave.h"

#include <cmath>

#include "core/save/Util.h"
#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lapyard {
namespace {

engine::PrefStore* g_store = nullptr;
std::optional<engine::StoreFault> g_saveFailure;

engine::PrefStore& Fallback() {
  // Built on first use, so a call made during static initialisation already finds it. It lives on
  // while another store is installed, and its values are not copied across.
  static engine::MemoryPrefStore store;
  return store;
}

// Infinity and NaN both stop here; a caller must skip its write on false.
bool CheckFinite(std::string_view key, double value) {
  if (std::isfinite(value)) return true;
  engine::Log::Error("LocalSave: the value " + Util::FormatDouble(value) + " for " + std::string(key) +
                     " is not a finite number and is not saved");
  return false;
}

}  // namespace

void LocalSave::UseStore(engine::PrefStore* store) {
  g_store = store;
  // A remembered failure belongs to the previous store, so it must not outlive the switch.
  g_saveFailure.reset();
}
engine::PrefStore& LocalSave::Store() { return g_store ? *g_store : Fallback(); }

int32_t LocalSave::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
float LocalSave::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
bool LocalSave::HasKey(std::string_view key) { return Store().HasKey(key); }

void LocalSave::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
void LocalSave::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void LocalSave::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void LocalSave::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool LocalSave::SaveData() { return Saved(Store().Flush()); }
// Shares Saved with SaveData, so a true result here also clears an earlier failure.
bool LocalSave::SaveDataInBackground() { return Saved(Store().FlushInBackground()); }

bool LocalSave::Saved(bool flushed) {
  engine::PrefStore& store = Store();
  if (flushed) {
    g_saveFailure.reset();
    return true;
  }
  const engine::StoreFault fault = store.LastFault();
  // A failed flush that reports no fault is recorded as Io; otherwise SaveFailure would look like
  // success.
  g_saveFailure = fault == engine::StoreFault::None ? engine::StoreFault::Io : fault;
  return false;
}

std::optional<engine::StoreFault> LocalSave::SaveFailure() { return g_saveFailure; }
void LocalSave::DeleteAll() { Store().DeleteAll(); }

double LocalSave::GetDouble(std::string_view key, double defaultValue) {
  engine::PrefStore& store = Store();
  if (!store.HasKey(key)) return defaultValue;
  double value = 0;
  // The formatted default matters when the key exists but holds another kind: with default 2.5,
  // its text comes back and parses to 2.5, not 0.
  Util::TryDoubleParse(store.GetString(key, Util::FormatDouble(defaultValue)), value);
  return value;
}

void LocalSave::SetDouble(std::string_view key, double value) {
  char buf[64];
  if (CheckFinite(key, value)) Store().SetString(key, Util::FormatDouble(value, buf));
}

void LocalSave::SetGold(std::string_view key, double value) {
  char buf[Util::kWholeChars];
  if (CheckFinite(key, value)) Store().SetString(key, Util::FormatWhole(value, buf));
}

int64_t LocalSave::GetLong(std::string_view key, int64_t defaultValue) {
  engine::PrefStore& store = Store();
  // An absent key returns here without a parse, so it logs no error.
  if (!store.HasKey(key)) return defaultValue;
  int64_t value = 0;
  Util::TryLongParse(store.GetString(key, Util::FormatLong(defaultValue)), value);
  return value;
}

void LocalSave::SetLong(std::string_view key, int64_t value) { Store().SetString(key, Util::FormatLong(value)); }

std::optional<engine::CivilTime> LocalSave::GetDateTime(std::string_view key) {
  engine::PrefStore& store = Store();
  if (!store.HasKey(key)) return std::nullopt;
  return Util::ParseDateTime(store.GetString(key, ""));
}

void LocalSave::SetDateTime(std::string_view key, const engine::CivilTime& value) {
  Store().SetString(key, Util::FormatDateTime(value));
}

}  // namespace lapyard
