#include "economy/GradeMgr.h"

#include <cmath>
#include <string>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/ScreenLinks.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {

// Call this once per grade gained: each call adds another step to the maximum, even when the grade
// is unchanged. The maximum is raised before GradeChange goes out, so handlers read the grade and
// its maximum together.
void GradeMgr::SetCurGrade(int grade) {
  const int old = m_curGrade;
  m_curGrade = grade;
  LocalSave::SetInt(GRADE, m_curGrade);
  GetMaxExp(m_curGrade);
  Send::SendMsg(SendType::GradeChange, m_curGrade - old, m_curGrade);
}

void GradeMgr::SetCurExp(double exp) {
  m_curExp = exp;
  LocalSave::SetDouble(CUR_EXP_NAME, m_curExp);
}

void GradeMgr::SetMaxExp(double maxExp) {
  m_maxExp = maxExp;
  LocalSave::SetDouble(MAX_EXP_NAME, m_maxExp);
}

void GradeMgr::SetIsLogGrade(bool value) {
  isLogGrade = value;
  LocalSave::SetBool(FIRST_LOG_GRADE, isLogGrade);
}

double GradeMgr::GetColletGold() const {
  return WorldMgr::Instance().GetTotatlMinEarn() * static_cast<double>(kCollectShare);
}

void GradeMgr::GetMaxExp(int curLv) {
  const int grade = m_curGrade;
  const int k = grade / 50;
  const float w = JsonMgr::Instance().CurJsonInfo().world_cost_multiplier;
  // 3^(lv mod 5 - 1): grades ending in 0 or 5 take the smallest step of their group of five.
  const double e = ToolMgr::Pow(3, curLv % 5 - 1);
  const double b = ToolMgr::Pow(1000, k);
  const float s = (w * static_cast<float>(k) + 1.0f) * static_cast<float>(grade);
  const double next = m_maxExp + e * (b * (static_cast<double>(s) * BASE_MAX_EXP_MUL)) + DefaultMaxExp;
  // An infinite maximum could never be reached and would not even be saved.
  if (!std::isfinite(next)) {
    engine::Log::Error("GradeMgr: the maximum experience of grade " + std::to_string(grade) +
                       " would overflow; the maximum " + Util::FormatDouble(m_maxExp) + " is kept");
    return;
  }
  SetMaxExp(next);
}

void GradeMgr::TryGradeUp() {
  if (!CanGradeUp()) return;
  SetCurExp(0);
  SetCurGrade(m_curGrade + 1);
  SDKBundle::TrackCustomEvent("level", {{"Levelkey", m_curGrade}, {"LevelReward", mul == 1 ? "1" : "2"}});
  SDKBundle::LevelTotalEvent();
}

// Runs every frame, so the test comes first; one call gives at most one level.
void GradeMgr::AutoRunData() {
  if (!CanGradeUp()) return;
  TryGradeUp();
  Send::SendMsg(SendType::SuperMgrClickLevel);
  CurrencyMgr::Instance().AddGold(GetColletGold(), GoldType::Gold);
}

void GradeMgr::OnAddExp(const MsgArgs& args) {
  const double a = args.Double(0);
  if (!std::isfinite(a)) {
    engine::Log::Error("GradeMgr: an experience gain of " + Util::FormatDouble(a) +
                       " is not a finite number and is ignored");
    return;
  }
  // Experience only grows between level-ups.
  if (a < 0) {
    engine::Log::Error("GradeMgr: an experience gain of " + Util::FormatDouble(a) + " is negative and is ignored");
    return;
  }
  const float factor = WorldLinks::Get().ExpBonus() * 1.6f;
  const double exp = m_curExp + a * static_cast<double>(factor);
  if (!std::isfinite(exp)) {
    engine::Log::Error("GradeMgr: the experience would overflow; the gain is ignored");
    return;
  }
  SetCurExp(exp);
  if (CanGradeUp()) Send::SendMsg(SendType::CanGradeUp);
  Send::SendMsg(SendType::ExpChange, static_cast<float>(m_curExp / m_maxExp));
}

void GradeMgr::OnGradeUpClick(const MsgArgs& args) {
  // The super manager may have levelled up while the collect window was open, and a second
  // click must not pay again: one grade, one payment.
  if (!CanGradeUp()) return;
  // Stored before TryGradeUp, which reports the reward from it.
  mul = args.Int(0, 1);
  CurrencyMgr::Instance().AddGold(GetColletGold() * mul, GoldType::Gold);
  TryGradeUp();
}

void GradeMgr::OnOpenLevelCollect(const MsgArgs&) {
  // A window offering gold for a level-up that is not there would pay nothing when
  // collected; the level button only shows once the experience is full.
  if (!CanGradeUp()) {
    engine::Log::Warning("GradeMgr: no level-up to collect (experience " + Util::FormatDouble(m_curExp) + " of " +
                         Util::FormatDouble(m_maxExp) + ")");
    return;
  }
  ScreenLinks::Get().OpenCollectWin(CollectType::LevelUp, GetColletGold());
}

void GradeMgr::Init() {
  m_maxExp = LocalSave::GetDouble(MAX_EXP_NAME, DefaultMaxExp);
  m_curExp = LocalSave::GetDouble(CUR_EXP_NAME, 0);
  m_curGrade = LocalSave::GetInt(GRADE, 1);
  isLogGrade = LocalSave::GetBool(FIRST_LOG_GRADE, false);
  // Worlds, refits and roads compute with the grade; a damaged one would overflow them.
  if (m_curGrade < kMinGrade || m_curGrade > kMaxGrade) {
    const int stored = m_curGrade;
    m_curGrade = stored < kMinGrade ? kMinGrade : kMaxGrade;
    engine::Log::Warning("GradeMgr: the stored " + std::string(GRADE) + " " + std::to_string(stored) + " is outside " +
                         std::to_string(kMinGrade) + ".." + std::to_string(kMaxGrade) + "; " +
                         std::to_string(m_curGrade) + " is used");
    LocalSave::SetInt(GRADE, m_curGrade);
  }
  if (m_curExp < 0) {
    engine::Log::Warning("GradeMgr: the stored experience " + std::string(CUR_EXP_NAME) + " " +
                         Util::FormatDouble(m_curExp) + " is below 0; 0 is used");
    SetCurExp(0);
  }
  // Adding 130 to a damaged maximum can leave it below 0, and then any experience at all
  // would be a level-up; the repair lifts it to the first maximum.
  if (m_maxExp <= 0) {
    engine::Log::Warning("GradeMgr: the stored maximum experience " + Util::FormatDouble(m_maxExp) +
                         " is not above 0; it is repaired to 130");
    SetMaxExp(DefaultMaxExp);
  }
  if (!isLogGrade) {
    SetIsLogGrade(true);
    SDKBundle::TrackCustomEvent("level", {m_curGrade});
  }
  InitMsg();
}

void GradeMgr::InitMsg() {
  Send::RegisterMsg<&GradeMgr::OnAddExp>(SendType::AddExp, this);
  Send::RegisterMsg<&GradeMgr::OnGradeUpClick>(SendType::GradeUpClick, this);
  Send::RegisterMsg<&GradeMgr::OnOpenLevelCollect>(SendType::OpenLevelCollect, this);
}

void GradeMgr::ClearMsg() {
  Send::UnregisterMsg<&GradeMgr::OnAddExp>(SendType::AddExp, this);
  Send::UnregisterMsg<&GradeMgr::OnGradeUpClick>(SendType::GradeUpClick, this);
  Send::UnregisterMsg<&GradeMgr::OnOpenLevelCollect>(SendType::OpenLevelCollect, this);
}

void GradeMgr::Clear() { ClearMsg(); }

}  // namespace lapyard
