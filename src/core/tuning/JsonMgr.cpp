/*
 * Turns the text of a tuning document into a JsonInfo and makes it the current record. Parse looks
 * each member of the document up in a compile-time field table, checks its type and bound, and
 * writes it into a fresh record. LoadFile then swaps that record in as a whole and announces it,
 * while LoadAtStartup decides which path is tried. A bad field costs only that field; a bad
 * document leaves the current record as it was.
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

// What a number field may hold. Multipliers scale prices and the experience maximum: 0 or
// less makes a level-up free, a huge one makes the maximum infinite.
enum class Bound { Any, NotNegative, Fraction, Multiplier };
// The message in OutOfBound spells this limit out as "at most 1000", so the two must change
// together.
constexpr float kMaxMultiplier = 1000.f;

// The alternative held by `member` decides which JSON type is accepted. `bound` is consulted for
// float members and has no effect on a bool.
struct Field {
  std::string_view name;
  std::variant<bool JsonInfo::*, float JsonInfo::*> member;
  Bound bound = Bound::Any;
};

// The name is made from the member itself, so renaming a member of JsonInfo also renames the field
// the document must use.
#define LAPYARD_TUNING_FIELD(f) Field{#f, &JsonInfo::f}
#define LAPYARD_TUNING_NUMBER(f, b) Field{#f, &JsonInfo::f, Bound::b}
// Parse reaches JsonInfo only through these rows: a member without one keeps its default, and its
// name in a document is logged as unknown.
constexpr std::array kFields{
    LAPYARD_TUNING_FIELD(interstitials_levelup),
    LAPYARD_TUNING_FIELD(interstitials_fly),
    LAPYARD_TUNING_FIELD(interstitials_achieve),
    LAPYARD_TUNING_NUMBER(interstitials_time, NotNegative),
    LAPYARD_TUNING_NUMBER(more_game_frequency, NotNegative),
    LAPYARD_TUNING_FIELD(station_money_enabled),
    LAPYARD_TUNING_NUMBER(station_money_frequency, NotNegative),
    LAPYARD_TUNING_NUMBER(station_money_multiplier, Multiplier),
    LAPYARD_TUNING_NUMBER(world_cost_multiplier, Multiplier),
    LAPYARD_TUNING_FIELD(spin_enabled),
    LAPYARD_TUNING_FIELD(new_refit_enable),
    LAPYARD_TUNING_FIELD(super_manager_enable),
    LAPYARD_TUNING_NUMBER(super_manager_free_time, NotNegative),
    LAPYARD_TUNING_NUMBER(super_manager_time, NotNegative),
    LAPYARD_TUNING_NUMBER(super_manager_cost, NotNegative),
    LAPYARD_TUNING_FIELD(ultra_enable),
    LAPYARD_TUNING_NUMBER(ultra_free_time, NotNegative),
    LAPYARD_TUNING_NUMBER(ultra_time, NotNegative),
    LAPYARD_TUNING_NUMBER(ultra_cost, NotNegative),
    LAPYARD_TUNING_FIELD(order_enable),
    LAPYARD_TUNING_NUMBER(order_cost_multiplier, Multiplier),
    LAPYARD_TUNING_NUMBER(order_reward_multiplier, Multiplier),
    LAPYARD_TUNING_FIELD(free_fly_enbale),
    LAPYARD_TUNING_NUMBER(free_fly_probability, Fraction),
    LAPYARD_TUNING_NUMBER(free_fly_min_frequency, NotNegative),
    LAPYARD_TUNING_NUMBER(free_fly_max_frequency, NotNegative),
    LAPYARD_TUNING_NUMBER(free_fly_multiplier, Multiplier),
    LAPYARD_TUNING_FIELD(saboteur_enable),
    LAPYARD_TUNING_NUMBER(saboteur_frequency, NotNegative),
    LAPYARD_TUNING_NUMBER(saboteur_level, NotNegative),
    LAPYARD_TUNING_NUMBER(saboteur_movetime, NotNegative),
    LAPYARD_TUNING_NUMBER(saboteur_countdown, NotNegative),
    LAPYARD_TUNING_NUMBER(saboteur_slowspeed, Fraction),
    LAPYARD_TUNING_NUMBER(saboteur_slowtime, NotNegative),
    LAPYARD_TUNING_FIELD(sign_enable),
    LAPYARD_TUNING_NUMBER(AB_test_users, Fraction),
    LAPYARD_TUNING_NUMBER(ad_load_time, NotNegative),
    LAPYARD_TUNING_NUMBER(ad_fill_rate, Fraction),
    LAPYARD_TUNING_NUMBER(ad_show_fail_rate, Fraction),
};
#undef LAPYARD_TUNING_FIELD
#undef LAPYARD_TUNING_NUMBER
// Catches a row lost or added by accident. The compiler does not compare the table with the
// struct, so a new member of JsonInfo needs its own row and a higher count here.
static_assert(kFields.size() == 39);

// Exact, case-sensitive match. The result points into the static table, so it stays valid for the
// whole run.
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

// Null when the value is within its bound; otherwise what the bound asks for.
const char* OutOfBound(Bound bound, double v) {
  // Fraction accepts both 0 and 1, while Multiplier refuses 0 and accepts 1000.
  switch (bound) {
    case Bound::Any:
      return nullptr;
    case Bound::NotNegative:
      return v >= 0 ? nullptr : "0 or more";
    case Bound::Fraction:
      return v >= 0 && v <= 1 ? nullptr : "from 0 to 1";
    case Bound::Multiplier:
      return v > 0 && v <= kMaxMultiplier ? nullptr : "above 0 and at most 1000";
  }
  return nullptr;
}

}  // namespace

const JsonInfo& JsonMgr::CurJsonInfo() {
  // Once created, the record stays in place: LoadFile assigns over it, so a reference returned
  // earlier shows the new values.
  if (!m_jsonInfo) m_jsonInfo.emplace();
  return *m_jsonInfo;
}

std::optional<JsonInfo> JsonMgr::Parse(std::string_view text, std::string_view source) {
  // With exceptions off, a syntax error comes back as a discarded value, which is tested next,
  // instead of being thrown.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    engine::Log::Error("tuning " + std::string(source) + ": not valid JSON; defaults kept");
    return std::nullopt;
  }
  if (!doc.is_object()) {
    engine::Log::Error("tuning " + std::string(source) + ": the document must be a JSON object; defaults kept");
    return std::nullopt;
  }
  // Starts from the defaults, not from the current record, so a second document replaces the first
  // and does not add to it.
  JsonInfo info;
  for (const auto& [name, value] : doc.items()) {
    const Field* field = FindField(name);
    if (!field) {
      engine::Log::Warning("tuning " + std::string(source) + ": unknown field \"" + name + "\" ignored");
      continue;
    }
    if (auto* b = std::get_if<bool JsonInfo::*>(&field->member)) {
      if (!value.is_boolean()) {
        LogWrongType(source, name, "true or false", value);
        continue;
      }
      // `b` points to the table's member pointer: the inner star fetches that pointer and `.*`
      // applies it to `info`.
      info.**b = value.get<bool>();
    } else {
      auto* f = std::get_if<float JsonInfo::*>(&field->member);
      const double d = value.is_number() ? value.get<double>() : 0.0;
      // Tested as a double, before narrowing: 1e39 is finite here but beyond the largest float
      // (about 3.4e38), so it is refused.
      if (!value.is_number() || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        LogWrongType(source, name, "a number", value);
        continue;
      }
      // The bound is also tested before rounding to float: 1000.00001 is refused as a multiplier,
      // although the cast would turn it into 1000.
      if (const char* wanted = OutOfBound(field->bound, d)) {
        engine::Log::Warning("tuning " + std::string(source) + ": field \"" + name + "\" must be " + wanted +
                             ", got " + value.dump() + "; default kept");
        continue;
      }
      info.**f = static_cast<float>(d);
    }
  }
  return info;
}

bool JsonMgr::LoadFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload reports a failed query as false instead of throwing. A missing file or
  // a folder ends here without a log line, because having no tuning document is normal.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("tuning: cannot read " + path.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<JsonInfo> info = Parse(text.str(), path.string());
  if (!info) return false;
  // The record is replaced before the message goes out, so a handler of JsonFinish that reads
  // CurJsonInfo gets the new values.
  m_jsonInfo = *info;
  engine::Log::Info("tuning: read " + path.string());
  Send::SendMsg(SendType::JsonFinish);
  return true;
}

bool JsonMgr::LoadAtStartup(const std::filesystem::path& profileDir, const std::filesystem::path& tuningFile) {
  // A file named explicitly is the sole candidate: when it fails, tuning.json in the profile
  // folder is not tried instead.
  if (!tuningFile.empty()) {
    if (LoadFile(tuningFile)) return true;
    std::error_code ec;
    // LoadFile is silent about a missing file, so that case is logged here; its other failures
    // already have their own line.
    if (!std::filesystem::is_regular_file(tuningFile, ec)) {
      engine::Log::Error("tuning: no such file " + tuningFile.string());
    }
    return false;
  }
  // An empty folder would make the path below relative and pick up a tuning.json from the working
  // directory.
  if (profileDir.empty()) return false;
  return LoadFile(profileDir / "tuning.json");
}

}  // namespace lapyard
