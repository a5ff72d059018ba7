#pragma once
// The economy plus what grows on it (tutorial steps, waiting areas, road levels, refits and
// facility pages) without a game: table rows made by hand or the shipped tables, the
// managers initialised in the game's order, and a log of what the windows and the ads
// facade were asked to do ("unlock Refit 1004 Auto", "close refit windows").

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boosters/FacilityMgr.h"
#include "economy/TeachMgr.h"
#include "core/economy/EconomyFixture.h"
#include "core/refdata/RefDataMgr.h"
#include "core/refdata/RefFacility.h"
#include "core/refdata/RefRefit.h"
#include "core/refdata/RefTeach.h"
#include "core/tool/NumberText.h"
#include "core/tuning/JsonMgr.h"
#include "economy/RefitMgr.h"
#include "economy/RoadMgr.h"
#include "economy/ScreenLinks.h"
#include "engine/base/FrameTime.h"
#include "engine/res/Resources.h"
#include "economy/WaitingMgr.h"
#include "support/TempDir.h"

namespace lapyard::testing {

inline void LoadShippedTables() {
  engine::Resources::SetRoot(LAPYARD_DATA_DIR);
  RefDataMgr::Instance().LoadAllNow();
}

inline void TeachRow(int index, int level, float time, const std::string& des) {
  RefTeach row;
  row.TeachIndex = index;
  row.Level = level;
  row.Time = time;
  row.Des = des;
  RefTeach::cacheMap.Set(index, row);
}

struct RefitRowData {
  int id;
  const char* des;
  RefitType type;
  float basePrice;
  float costMul;
  int maxLevel;
  int unlockLevel;
  int viewLevel;
  int addLevel;
};

inline void RefitRow(const RefitRowData& s) {
  RefRefit row;
  row.RefitID = s.id;
  row.Des = s.des;
  row.RefitType = s.type;
  row.BasePrice = s.basePrice;
  row.CostMul = s.costMul;
  row.MaxLevel = s.maxLevel;
  row.UnlockLevel = s.unlockLevel;
  row.ViewLevel = s.viewLevel;
  row.AddLevel = s.addLevel;
  RefRefit::cacheMap.Set(s.id, row);
}

// The economy, then the managers of this layer in the game's order.
inline void BootProgress() {
  BootEconomy();
  TeachMgr::Instance().Init();
  WaitingMgr::Instance().Init();
  RoadMgr::Instance().Init();
  RefitMgr::Instance().Init();
  FacilityMgr::Instance().Init();
}

inline BottomDataInfo& CarStat(int world = 0) { return *BottomDataMgr::Instance().GetDatas(world).carData; }

// Reads a tuning document as the start-up would (JsonFinish follows).
inline void LoadTuning(const std::string& json) {
  test::TempDir dir;
  {
    std::ofstream out(dir / "tuning.json");
    out << json;
  }
  JsonMgr::Instance().LoadFile(dir / "tuning.json");
}

// One frame of the tutorial's step.
inline void TeachFrames(int frames, float dt = 1.0f / 60.0f) {
  for (int i = 0; i < frames; ++i) {
    engine::Time().Advance(dt, false);
    TeachMgr::Instance().Update();
  }
}

// Records the requests to the windows and the ads facade while it lives, into its own
// lines or into another log's (to see them in order with the messages).
class ScreenLog {
 public:
  explicit ScreenLog(std::vector<std::string>* into = nullptr) {
    Sink() = into ? into : &Lines();
    Sink()->clear();
    ScreenLinks& l = ScreenLinks::Get();
    l.openUnlockWin = &OnUnlock;
    l.closeRefitWindows = [] { Sink()->push_back("close refit windows"); };
    l.openFacilitiesWindow = [] { Sink()->push_back("open facilities"); };
    l.showInterstitial = [] { Sink()->push_back("interstitial"); };
  }
  ~ScreenLog() {
    ScreenLinks::Get() = ScreenLinks{};
    Sink() = &Lines();
  }
  ScreenLog(const ScreenLog&) = delete;
  ScreenLog& operator=(const ScreenLog&) = delete;

  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }

 private:
  static std::vector<std::string>*& Sink() {
    static std::vector<std::string>* sink = &Lines();
    return sink;
  }
  static void OnUnlock(UnlockType type, RefitInfo* refit, UnlockWinMode mode) {
    std::string line = type == UnlockType::Road ? "unlock Road" : "unlock Refit";
    if (refit) line += " " + IntText(refit->refRefit().RefitID);
    line += mode == UnlockWinMode::Normal ? " Normal" : mode == UnlockWinMode::Auto ? " Auto" : " Super";
    Sink()->push_back(line);
  }
};

}  // namespace lapyard::testing
