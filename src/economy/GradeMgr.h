#pragma once
// The player's level (grade), the experience towards the next one and its maximum. Laps
// earn experience; once it reaches the maximum the player collects a level-up, which pays
// gold, raises the grade by one, drops the experience to 0 and raises the maximum by a step
// that grows with the grade. Worlds, refits and roads are gated by the grade.

#include <string_view>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"

namespace lapyard {

class GradeMgr : public Singleton<GradeMgr> {
 public:
  static constexpr double DefaultMaxExp = 130.0;
  static constexpr double EXP_MUL_FIRST = 3.0;
  static constexpr double BASE_MAX_EXP_MUL = 180.0;
  static constexpr std::string_view MAX_EXP_NAME = "Max_Exp";
  static constexpr std::string_view CUR_EXP_NAME = "CURRENT_EXP";
  static constexpr std::string_view GRADE = "Grade";
  static constexpr std::string_view FIRST_LOG_GRADE = "first_log_Grade";
  // The grades a stored "Grade" may hold and play reaches: there is no level-up from the top
  // one (play never comes near it: the step to the next grade is then 1000^20 times the first).
  static constexpr int kMinGrade = 1;
  static constexpr int kMaxGrade = 1000;
  // The share of a minute's earnings that a level-up pays, as the single-precision value.
  static constexpr float kCollectShare = 0.02f;

  int CurGrade() const { return m_curGrade; }
  // Writes "Grade", raises the maximum by the step of the new grade, posts GradeChange.
  void SetCurGrade(int grade);
  double CurExp() const { return m_curExp; }
  void SetCurExp(double exp);
  double MaxExp() const { return m_maxExp; }
  void SetMaxExp(double maxExp);
  bool IsLogGrade() const { return isLogGrade; }
  void SetIsLogGrade(bool value);

  float GradeProgress() const { return static_cast<float>(m_curExp / m_maxExp); }
  bool CanGradeUp() const { return m_curGrade < kMaxGrade && m_maxExp <= m_curExp; }
  // The gold a level-up collect offers before its multiplier.
  double GetColletGold() const;
  // Raises the maximum by the step of grade curLv (the maximum is cumulative).
  void GetMaxExp(int curLv);
  void TryGradeUp();
  // The super manager's automatic level-up, called every frame while it runs.
  void AutoRunData();

  // The reward multiplier of the last level-up collect (1 or 3).
  int mul = 1;

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear();

 private:
  friend class Singleton<GradeMgr>;
  GradeMgr() = default;

  void OnAddExp(const MsgArgs& args);
  void OnGradeUpClick(const MsgArgs& args);
  void OnOpenLevelCollect(const MsgArgs& args);

  int m_curGrade = 1;
  double m_curExp = 0;
  double m_maxExp = DefaultMaxExp;
  bool isLogGrade = false;
};

}  // namespace lapyard
