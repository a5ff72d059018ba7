/*
 * Checks how the tuning record gets its values: built-in defaults, then a JSON document whose good
 * fields replace them while bad fields keep theirs. LoadFile and LoadAtStartup change the one
 * record that CurJsonInfo returns by reference, and a successful LoadFile announces itself with
 * JsonFinish. Parse instead returns a record of its own, so field ranges can be tried without
 * touching the shared one. Tests that expect a default such as ultra_cost 200 in the shared record
 * need it unchanged when they begin.
 */
#include "core/tuning/JsonMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/bus/Send.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Kept at file level because the callback is a plain function bound with a null context and has no
// object to count in.
int g_finishCount = 0;
void OnJsonFinish(void*, const MsgArgs&) { ++g_finishCount; }

// Listens for JsonFinish as long as it lives, so it has to be created before the load it watches.
// The destructor ends the registration even when a failed ASSERT leaves the test early, and the
// reset to zero keeps counts of earlier tests out.
struct FinishCounter {
  FinishCounter() {
    g_finishCount = 0;
    Send::RegisterMsg(SendType::JsonFinish, BroadcastCallBack::Function<&OnJsonFinish>(nullptr));
  }
  // Builds the same pair of function and null context again to name the registration, since the
  // constructor keeps no handle to it.
  ~FinishCounter() { Send::UnregisterMsg(SendType::JsonFinish, BroadcastCallBack::Function<&OnJsonFinish>(nullptr)); }
};

TEST(JsonMgr, DefaultsAreTheRunConfiguration) {
  const JsonInfo& j = JsonMgr::Instance().CurJsonInfo();
  using V = std::variant<bool, float>;
  // Two variants are equal just when they hold the same type and the same value, so a field turned
  // from bool into float fails here even if 1 and true would agree.
  const std::pair<const char*, std::pair<V, V>> cases[] = {
      {"interstitials_levelup", {j.interstitials_levelup, true}},
      {"interstitials_fly", {j.interstitials_fly, true}},
      {"interstitials_achieve", {j.interstitials_achieve, true}},
      {"interstitials_time", {j.interstitials_time, 120.f}},
      {"more_game_frequency", {j.more_game_frequency, 9999.f}},
      {"station_money_enabled", {j.station_money_enabled, false}},
      {"station_money_frequency", {j.station_money_frequency, 60.f}},
      {"station_money_multiplier", {j.station_money_multiplier, 0.2f}},
      {"world_cost_multiplier", {j.world_cost_multiplier, 0.1f}},
      {"spin_enabled", {j.spin_enabled, true}},
      {"new_refit_enable", {j.new_refit_enable, true}},
      {"super_manager_enable", {j.super_manager_enable, true}},
      {"super_manager_free_time", {j.super_manager_free_time, 60.f}},
      {"super_manager_time", {j.super_manager_time, 120.f}},
      {"super_manager_cost", {j.super_manager_cost, 100.f}},
      {"ultra_enable", {j.ultra_enable, true}},
      {"ultra_free_time", {j.ultra_free_time, 60.f}},
      {"ultra_time", {j.ultra_time, 120.f}},
      {"ultra_cost", {j.ultra_cost, 200.f}},
      {"order_enable", {j.order_enable, true}},
      {"order_cost_multiplier", {j.order_cost_multiplier, 0.25f}},
      {"order_reward_multiplier", {j.order_reward_multiplier, 1.f}},
      {"free_fly_enbale", {j.free_fly_enbale, true}},
      {"free_fly_probability", {j.free_fly_probability, 0.5f}},
      {"free_fly_min_frequency", {j.free_fly_min_frequency, 35.f}},
      {"free_fly_max_frequency", {j.free_fly_max_frequency, 45.f}},
      {"free_fly_multiplier", {j.free_fly_multiplier, 0.2f}},
      {"saboteur_enable", {j.saboteur_enable, false}},
      {"saboteur_frequency", {j.saboteur_frequency, 75.f}},
      {"saboteur_level", {j.saboteur_level, 5.f}},
      {"saboteur_movetime", {j.saboteur_movetime, 5.f}},
      {"saboteur_countdown", {j.saboteur_countdown, 15.f}},
      {"saboteur_slowspeed", {j.saboteur_slowspeed, 0.25f}},
      {"saboteur_slowtime", {j.saboteur_slowtime, 90.f}},
      {"sign_enable", {j.sign_enable, true}},
      {"AB_test_users", {j.AB_test_users, 0.f}},
      {"ad_load_time", {j.ad_load_time, 2.f}},
      {"ad_fill_rate", {j.ad_fill_rate, 1.f}},
      {"ad_show_fail_rate", {j.ad_show_fail_rate, 0.f}},
  };
  // Breaks the build when a row is added or lost without this number. It counts rows, not the
  // fields of JsonInfo, so a new field needs its row and the new count.
  static_assert(std::size(cases) == 39);
  for (const auto& [name, values] : cases) EXPECT_EQ(values.first, values.second) << name;
  // The same record every time.
  EXPECT_EQ(&JsonMgr::Instance().CurJsonInfo(), &j);
}

TEST(JsonMgr, FileReplacesTheRecordKeepingDefaultsForBadFields) {
  test::TempDir dir;
  // Three fields are good, three are refused and one name is unknown. "yes" is not a bool, true is
  // not a number, and 1e40 is beyond the largest float, about 3.4e38.
  test::WriteFile(dir / "tuning.json", R"({
    "saboteur_enable": true,
    "world_cost_multiplier": 0.5,
    "ultra_cost": 150,
    "station_money_enabled": "yes",
    "free_fly_probability": true,
    "super_manager_cost": 1e40,
    "free_fly_enable": false
  })");
  const JsonInfo& cur = JsonMgr::Instance().CurJsonInfo();
  FinishCounter finish;
  LogCapture log;
  EXPECT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
  // Refused fields do not make the load fail: the file still counts as loaded and is announced
  // once.
  EXPECT_EQ(g_finishCount, 1);
  // The record callers hold is the one that changed.
  EXPECT_TRUE(cur.saboteur_enable);
  EXPECT_FLOAT_EQ(cur.world_cost_multiplier, 0.5f);
  EXPECT_FLOAT_EQ(cur.ultra_cost, 150.f);
  EXPECT_FALSE(cur.station_money_enabled);
  EXPECT_FLOAT_EQ(cur.free_fly_probability, 0.5f);
  EXPECT_FLOAT_EQ(cur.super_manager_cost, 100.f);
  EXPECT_TRUE(cur.free_fly_enbale);  // "free_fly_enable" is not the field's name
  EXPECT_TRUE(log.Contains("\"free_fly_enable\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"station_money_enabled\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"free_fly_probability\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"super_manager_cost\""));
  // The three refused values are errors; the unknown name is just a warning.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A multiplier of 0 or less makes prices and level-ups free or negative, a huge one makes
// the experience maximum infinite; each bad field is one warning and keeps its default.
TEST(JsonMgr, NumbersOutsideTheirFieldsRangeKeepTheDefaultWithOneWarning) {
  struct Case {
    const char* field;
    // A pointer to the member lets one loop read a different field for each row.
    float JsonInfo::*member;
    const char* value;
    float loaded;
    bool warned;
  };
  // The limits themselves are allowed: world_cost_multiplier takes 0.001 and 1000, and a
  // probability may be 1. A cost may be 0, where a multiplier may not. 3.4e38 still fits a float,
  // so the range refuses it and not the conversion, which is why it gives a warning where 1e40
  // gave an error.
  const Case cases[] = {
      {"world_cost_multiplier", &JsonInfo::world_cost_multiplier, "-1", 0.1f, true},
      {"world_cost_multiplier", &JsonInfo::world_cost_multiplier, "0", 0.1f, true},
      {"world_cost_multiplier", &JsonInfo::world_cost_multiplier, "3.4e38", 0.1f, true},
      {"world_cost_multiplier", &JsonInfo::world_cost_multiplier, "1000", 1000.f, false},
      {"world_cost_multiplier", &JsonInfo::world_cost_multiplier, "0.001", 0.001f, false},
      {"station_money_multiplier", &JsonInfo::station_money_multiplier, "-0.2", 0.2f, true},
      {"order_cost_multiplier", &JsonInfo::order_cost_multiplier, "1001", 0.25f, true},
      {"free_fly_probability", &JsonInfo::free_fly_probability, "1.5", 0.5f, true},
      {"free_fly_probability", &JsonInfo::free_fly_probability, "1", 1.f, false},
      {"AB_test_users", &JsonInfo::AB_test_users, "-0.1", 0.f, true},
      {"saboteur_slowspeed", &JsonInfo::saboteur_slowspeed, "2", 0.25f, true},
      {"ultra_time", &JsonInfo::ultra_time, "-5", 120.f, true},
      {"super_manager_cost", &JsonInfo::super_manager_cost, "0", 0.f, false},
      {"interstitials_time", &JsonInfo::interstitials_time, "-1e30", 120.f, true},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("{\"") + c.field + "\": " + c.value + "}";
    SCOPED_TRACE(text);
    LogCapture log;
    // Each row starts again from the defaults, so a value accepted in one row does not show in the
    // next.
    const std::optional<JsonInfo> info = JsonMgr::Parse(text, "test");
    // Reading an empty optional below would be undefined, so the test stops here if there is none.
    ASSERT_TRUE(info);
    EXPECT_EQ((*info).*c.member, c.loaded);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warned ? 1 : 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    if (c.warned) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + c.field + "\" must be "));
    }
  }
}

// A missing file returns false without an error, whereas a file that is there but cannot be used
// logs one. In neither case is JsonFinish sent.
TEST(JsonMgr, UnreadableDocumentsChangeNothing) {
  test::TempDir dir;
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    int errors;
  };
  const Case cases[] = {{"missing file", nullptr, 0},
                        {"broken JSON", "{\"ultra_cost\": 5,", 1},
                        {"not an object", "[1, 2]", 1}};
  for (const Case& c : cases) {
    // The case name becomes the file name, so no case can read a file written for another.
    const auto path = dir / (std::string(c.name) + ".json");
    if (c.text) test::WriteFile(path, c.text);
    FinishCounter finish;
    LogCapture log;
    EXPECT_FALSE(JsonMgr::Instance().LoadFile(path)) << c.name;
    EXPECT_EQ(g_finishCount, 0) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.name;
    // The broken text holds ultra_cost 5 before the point where it breaks off. That 200 remains
    // shows that nothing is applied until the whole document has been read.
    EXPECT_FLOAT_EQ(JsonMgr::Instance().CurJsonInfo().ultra_cost, 200.f) << c.name;
  }
}

TEST(JsonMgr, StartupPrefersTheCommandLineFile) {
  test::TempDir dir;
  test::WriteFile(dir / "tuning.json", R"({"ultra_cost": 1})");
  test::WriteFile(dir / "other.json", R"({"ultra_cost": 2})");
  {
    LogCapture log;
    // A file named on the command line that does not exist is an error, and there is no falling
    // back: tuning.json in the same folder would have given 1.
    EXPECT_FALSE(JsonMgr::Instance().LoadAtStartup(dir.Path(), dir / "absent.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "absent.json"));
    EXPECT_FLOAT_EQ(JsonMgr::Instance().CurJsonInfo().ultra_cost, 200.f);
  }
  EXPECT_TRUE(JsonMgr::Instance().LoadAtStartup(dir.Path(), dir / "other.json"));
  EXPECT_FLOAT_EQ(JsonMgr::Instance().CurJsonInfo().ultra_cost, 2.f);
  // With no file named, tuning.json in the folder is read, and its 1 replaces the 2 loaded before.
  EXPECT_TRUE(JsonMgr::Instance().LoadAtStartup(dir.Path(), {}));
  EXPECT_FLOAT_EQ(JsonMgr::Instance().CurJsonInfo().ultra_cost, 1.f);
  test::TempDir empty;
  LogCapture log;
  EXPECT_FALSE(JsonMgr::Instance().LoadAtStartup(empty.Path(), {}));
  // A folder without tuning.json is an ordinary start, so not a single line is logged at any
  // level.
  EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
}  // namespace lapyard
