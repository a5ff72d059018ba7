/*
 * Reads a JSON tuning document into a typed record by way of a table that pairs each key with a
 * member of JsonInfo. LoadAtStartup picks the file, LoadFile reads it, and Parse checks the text
 * and fills a fresh record without touching the manager. Only a successful parse replaces the held
 * record, and JsonFinish is posted after that, so listeners already see the new values. A bad
 * field costs just that field, while text that is not a JSON object rejects the whole document.
 */
#include "core/tuning/JsonMgr.h"

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/bus/Send.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

// One key of the document and the member it sets. The alternative held by the variant also tells
// Parse which JSON type to demand.
struct Field {
  std::string_view name;
  std::variant<bool JsonInfo::*, float JsonInfo::*> member;
};

// Takes the key from the member's own spelling, so the two cannot drift apart; renaming a member
// renames its key in the document.
#define LAPYARD_TUNING_FIELD(f) Field{#f, &JsonInfo::f}
// A member added to JsonInfo needs a row here as well, or its key is logged as unknown and the
// member keeps its default.
constexpr std::array kFields{
    LAPYARD_TUNING_FIELD(interstitials_levelup),   LAPYARD_TUNING_FIELD(interstitials_fly),
    LAPYARD_TUNING_FIELD(interstitials_achieve),   LAPYARD_TUNING_FIELD(interstitials_time),
    LAPYARD_TUNING_FIELD(more_game_frequency),     LAPYARD_TUNING_FIELD(station_money_enabled),
    LAPYARD_TUNING_FIELD(station_money_frequency), LAPYARD_TUNING_FIELD(station_money_multiplier),
    LAPYARD_TUNING_FIELD(world_cost_multiplier),   LAPYARD_TUNING_FIELD(spin_enabled),
    LAPYARD_TUNING_FIELD(new_refit_enable),        LAPYARD_TUNING_FIELD(super_manager_enable),
    LAPYARD_TUNING_FIELD(super_manager_free_time), LAPYARD_TUNING_FIELD(super_manager_time),
    LAPYARD_TUNING_FIELD(super_manager_cost),      LAPYARD_TUNING_FIELD(ultra_enable),
    LAPYARD_TUNING_FIELD(ultra_free_time),         LAPYARD_TUNING_FIELD(ultra_time),
    LAPYARD_TUNING_FIELD(ultra_cost),              LAPYARD_TUNING_FIELD(order_enable),
    LAPYARD_TUNING_FIELD(order_cost_multiplier),   LAPYARD_TUNING_FIELD(order_reward_multiplier),
    LAPYARD_TUNING_FIELD(free_fly_enbale),         LAPYARD_TUNING_FIELD(free_fly_probability),
    LAPYARD_TUNING_FIELD(free_fly_min_frequency),  LAPYARD_TUNING_FIELD(free_fly_max_frequency),
    LAPYARD_TUNING_FIELD(free_fly_multiplier),     LAPYARD_TUNING_FIELD(saboteur_enable),
    LAPYARD_TUNING_FIELD(saboteur_frequency),      LAPYARD_TUNING_FIELD(saboteur_level),
    LAPYARD_TUNING_FIELD(saboteur_movetime),       LAPYARD_TUNING_FIELD(saboteur_countdown),
    LAPYARD_TUNING_FIELD(saboteur_slowspeed),      LAPYARD_TUNING_FIELD(saboteur_slowtime),
    LAPYARD_TUNING_FIELD(sign_enable),             LAPYARD_TUNING_FIELD(AB_test_users),
};
#undef LAPYARD_TUNING_FIELD
// Counts the rows of the table, not the members of JsonInfo, so it must be raised together with a
// new row.
static_assert(kFields.size() == 36);

// Exact, case-sensitive match. The pointer refers to the constant table and stays valid for the
// whole run; null means the key is unknown.
const Field* FindField(std::string_view name) {
  for (const Field& f : kFields) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

void LogWrongType(std::string_view source, std::string_view name, const char* expected,
                  const nlohmann::json& value) {
  engine::Log::Error("tuning " + std::string(source) + ": field \"" + std::string(name) + "\" must be " +
                     expected + ", got " + value.type_name() + "; default kept");
}

}  // namespace

const JsonInfo& JsonMgr::CurJsonInfo() {
  // A later load assigns into this same object, so a reference handed out earlier shows the new
  // values, whereas a copied record would not.
  if (!m_jsonInfo) m_jsonInfo.emplace();
  return *m_jsonInfo;
}

std::optional<JsonInfo> JsonMgr::Parse(std::string_view text, std::string_view source) {
  // With exceptions turned off, a syntax error yields a discarded value, which has to be tested
  // before the document is used.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    engine::Log::Error("tuning " + std::string(source) + ": not valid JSON; defaults kept");
    return std::nullopt;
  }
  if (!doc.is_object()) {
    engine::Log::Error("tuning " + std::string(source) + ": the document must be a JSON object; defaults kept");
    return std::nullopt;
  }
  // Starts from the defaults and not from the current record, so a second document does not
  // inherit what an earlier one set.
  JsonInfo info;
  for (const auto& [name, value] : doc.items()) {
    const Field* field = FindField(name);
    if (!field) {
      engine::Log::Warning("tuning " + std::string(source) + ": unknown field \"" + name + "\" ignored");
      continue;
    }
    if (auto* b = std::get_if<bool JsonInfo::*>(&field->member)) {
      // Strict on purpose of type: the numbers 0 and 1 are refused for a switch, and its default
      // stays.
      if (!value.is_boolean()) {
        LogWrongType(source, name, "true or false", value);
        continue;
      }
      // The first star belongs to the member access and the second dereferences b, which points to
      // the member pointer stored in the variant.
      info.**b = value.get<bool>();
    } else {
      auto* f = std::get_if<float JsonInfo::*>(&field->member);
      // Asking a string or an object for a double would throw, so other types get a dummy 0 here
      // and are refused by the next test. Integers count as numbers, so 60 and 60.0 are equal.
      const double d = value.is_number() ? value.get<double>() : 0.0;
      // The range is tested before narrowing: 1e39 is a valid double but does not fit a float, so
      // it is logged and the default stays.
      if (!value.is_number() || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        LogWrongType(source, name, "a number", value);
        continue;
      }
      info.**f = static_cast<float>(d);
    }
  }
  return info;
}

bool JsonMgr::LoadFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The error-code form does not throw; a path that cannot be examined counts as absent and
  // returns quietly.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("tuning: cannot read " + path.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Parsed into a local first, so a failure leaves the held record as it was.
  std::optional<JsonInfo> info = Parse(text.str(), path.string());
  if (!info) return false;
  m_jsonInfo = *info;
  engine::Log::Info("tuning: read " + path.string());
  Send::SendMsg(SendType::JsonFinish);
  return true;
}

bool JsonMgr::LoadAtStartup(const std::filesystem::path& profileDir, const std::filesystem::path& tuningFile) {
  // A named file excludes the profile's own document: if it fails to load, there is no fallback
  // and the record stays as it was.
  if (!tuningFile.empty()) {
    if (LoadFile(tuningFile)) return true;
    std::error_code ec;
    // LoadFile is silent about an absent file, which is right for the optional profile document
    // but not for one asked for by name. Its other failures have already been logged.
    if (!std::filesystem::is_regular_file(tuningFile, ec)) {
      engine::Log::Error("tuning: no such file " + tuningFile.string());
    }
    return false;
  }
  // Joining an empty folder with the file name would give a relative path and pick up a file from
  // the working directory.
  if (profileDir.empty()) return false;
  return LoadFile(profileDir / "tuning.json");
}

}  // namespace lapyard
