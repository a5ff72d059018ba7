#pragma once
// One tutorial step. It waits until the first world's Car statistic reaches the step's
// level, then counts seconds of play (kept across restarts); once they have run, the
// feature it gates may show, and whoever shows it marks the step as taught.
//
//   TeachInfo& t = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_REFIT);
//   if (t.CanShow() && !t.HasTeach()) { t.SetHasTeach(true); Send::SendMsg(SendType::NexTeach); }

#include <string>
#include <string_view>

#include "core/refdata/RefTeach.h"

namespace lapyard {

class BottomDataInfo;

class TeachInfo {
 public:
  static constexpr std::string_view CUT_DOWN_KEY = "Teach_Cut_Down_";

  // A step of the table; reads its counted time.
  explicit TeachInfo(const RefTeach& row);
  // The stand-in for a step the table lacks: reached from the start and with no time to
  // count, so the feature it gates is never out of reach. Its taught flag lives in memory
  // only, as the missing row gives it no key.
  static TeachInfo Missing(int index);

  int Teach_Index() const { return teach_Index; }
  // The row; nullptr for a stand-in.
  const RefTeach* CurRefTeach() const { return hasRow_ ? &refTeach : nullptr; }
  float CurTime() const { return m_curTime; }
  // Stored at every change.
  void SetCurTime(float value);

  // Counts the frame's time once the level is reached; posts CanShowTeach [this] when the
  // time has run, which happens once in the whole game.
  void Update(float dt);
  bool IsEnoguhLevel() const { return CarLevel() >= TeachLevel; }
  bool CanShow() const { return IsEnoguhLevel() && m_curTime >= teach_Time; }
  // Exactly at the step's level: hints pointing at the new feature show only then.
  bool IsEqualLevel() const { return CarLevel() == TeachLevel; }
  bool HasTeach() const;
  void SetHasTeach(bool value);

  // RefTeach.Level - 1, compared with the Car statistic's level.
  int TeachLevel = 0;
  float teach_Time = 0;

 private:
  TeachInfo(int index, int teachLevel, float time);
  int CarLevel() const;

  // The Car statistic of world 0; null only when the statistics were never built.
  const BottomDataInfo* carData = nullptr;
  RefTeach refTeach;
  bool hasRow_ = false;
  int teach_Index = 0;
  float m_curTime = 0;
  bool memoryTaught_ = false;  // the stand-in's taught flag
  std::string timeKey_;
};

}  // namespace lapyard
