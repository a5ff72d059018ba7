// Values of a damaged save, each as the manager that reads it loads it: out of its range it
// becomes the nearest sound value with one log line, and the repair is written back, so the
// next start finds the save sound and says nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "core/economy/ProgressFixture.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "core/time/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/TeachInfo.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;

constexpr int64_t kNow = 1766491200;  // 2025-12-23 12:00:00 UTC

double LoadGrade() {
  GradeMgr::Instance().Init();
  GradeMgr::Instance().ClearMsg();
  return GradeMgr::Instance().CurGrade();
}
double LoadExp() {
  GradeMgr::Instance().Init();
  GradeMgr::Instance().ClearMsg();
  return GradeMgr::Instance().CurExp();
}
double LoadGold() {
  CurrencyMgr::Instance().Init();
  CurrencyMgr::Instance().ClearMsg();
  return CurrencyMgr::Instance().Gold();
}
double LoadDiamonds() {
  CurrencyMgr::Instance().Init();
  CurrencyMgr::Instance().ClearMsg();
  return CurrencyMgr::Instance().Diamond();
}
double LoadTeachTime() {
  testing::TeachRow(3, 3, 30, "TeachFlyBonus");
  return TeachInfo(*RefTeach::cacheMap.Find(3)).CurTime();
}
double LoadLanguage() {
  SettingsMgr::Instance().Init();
  return static_cast<double>(SettingsMgr::CurLang());
}
double LoadTimeAway() {
  TimeMgr t;
  t.Init();
  return static_cast<double>(t.GetOffTime());
}

TEST(DamagedSave, EachStoredValueOutOfItsRangeLoadsAsTheNearestSoundOneWithOneLine) {
  struct Case {
    const char* key;
    std::variant<int32_t, float, const char*> stored;
    double (*load)();
    double loaded;
    int lines;  // warnings and errors at the first start
  };
  const Case cases[] = {
      // A grade past the top overflowed at the next level-up, one below 1 in the road level.
      {"Grade", std::numeric_limits<int32_t>::max(), LoadGrade, 1000, 1},
      {"Grade", std::numeric_limits<int32_t>::min(), LoadGrade, 1, 1},
      {"Grade", 0, LoadGrade, 1, 1},
      {"Grade", -3, LoadGrade, 1, 1},
      {"Grade", 1001, LoadGrade, 1000, 1},
      {"Grade", 1000, LoadGrade, 1000, 0},
      {"CURRENT_EXP", "-5", LoadExp, 0, 1},
      {"CURRENT_EXP", "-1e308", LoadExp, 0, 1},
      {"CURRENT_EXP", "12.5", LoadExp, 12.5, 0},
      {"CURRENT_NAME", "-5", LoadGold, 0, 1},
      {"CURRENT_NAME", "2500", LoadGold, 2500, 0},
      {"SUPER_NAME", "-1", LoadDiamonds, 0, 1},
      {"Teach_Cut_Down_3", std::nanf(""), LoadTeachTime, 0, 1},
      {"Teach_Cut_Down_3", -20.f, LoadTeachTime, 0, 1},
      {"Teach_Cut_Down_3", 12.f, LoadTeachTime, 12, 0},
      {"CurLanguage", 999, LoadLanguage, static_cast<double>(Language::English), 1},
      {"CurLanguage", -1, LoadLanguage, static_cast<double>(Language::English), 1},
      // The time away from a stamp this far out overflowed; no time away is paid for it.
      {"QUIT_GAME_RECORD", "-9223372036854775808", LoadTimeAway, 0, 1},
      {"QUIT_GAME_RECORD", "253402300800", LoadTimeAway, 0, 1},
      {"QUIT_GAME_RECORD", "1766490000", LoadTimeAway, 1200, 0},
  };
  engine::ManualClock clock(kNow * 1000000, 0);
  engine::Clock::SetCurrent(&clock);
  engine::MemoryPrefStore empty;
  LocalSave::UseStore(&empty);
  BottomDataMgr::Instance().Init();  // the tutorial's steps count from a statistic's level
  for (const Case& c : cases) {
    engine::MemoryPrefStore store;
    LocalSave::UseStore(&store);
    std::string shown;
    if (const auto* i = std::get_if<int32_t>(&c.stored)) {
      store.SetInt(c.key, *i);
      shown = std::to_string(*i);
    } else if (const auto* f = std::get_if<float>(&c.stored)) {
      store.SetFloat(c.key, *f);
      shown = std::to_string(*f);
    } else {
      store.SetString(c.key, std::get<const char*>(c.stored));
      shown = std::string("\"") + std::get<const char*>(c.stored) + "\"";
    }
    SCOPED_TRACE(std::string(c.key) + " stored as " + shown);
    {
      LogCapture log;
      EXPECT_EQ(c.load(), c.loaded);
      EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), c.lines);
      if (c.lines > 0) {
        EXPECT_TRUE(log.Contains(c.key));
      }
    }
    LogCapture again;
    EXPECT_EQ(c.load(), c.loaded) << "at the next start";
    EXPECT_EQ(again.Count(LogLevel::Warning) + again.Count(LogLevel::Error), 0) << "at the next start";
  }
  LocalSave::UseStore(nullptr);
  engine::Clock::SetCurrent(nullptr);
}

// The top grade is as far as the grade goes: a full bar there pays no level-up, and the
// maximum of a grade stays finite with the largest multiplier the tuning takes.
TEST(DamagedSave, AtTheTopGradeThereIsNoLevelUpAndTheMaximumStaysFinite) {
  engine::MemoryPrefStore store;
  LocalSave::UseStore(&store);
  testing::LoadTuning(R"({"world_cost_multiplier": 1000})");
  testing::BootEconomy();
  GradeMgr& g = GradeMgr::Instance();
  g.SetCurGrade(GradeMgr::kMaxGrade - 1);
  EXPECT_TRUE(std::isfinite(g.MaxExp()));
  g.SetCurExp(g.MaxExp());
  ASSERT_TRUE(g.CanGradeUp());
  g.TryGradeUp();
  EXPECT_EQ(g.CurGrade(), GradeMgr::kMaxGrade);
  EXPECT_TRUE(std::isfinite(g.MaxExp()));
  g.SetCurExp(g.MaxExp() * 2);
  EXPECT_FALSE(g.CanGradeUp());
  Send::SendMsg(SendType::GradeUpClick, 1);
  g.AutoRunData();
  EXPECT_EQ(g.CurGrade(), GradeMgr::kMaxGrade);
  LocalSave::UseStore(nullptr);
}

}  // namespace
}  // namespace lapyard
