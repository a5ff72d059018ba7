// The refit's display texts, in the current language.
#include "core/refdata/RefLanguage.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "economy/RefitInfo.h"

namespace lapyard {
namespace {

// Only the key is translated; the level mark is the same in each language.
std::string LevelText(std::string_view key, int level) { return RefLanguage::GetValue(key) + " Lv" + IntText(level); }

}  // namespace

std::string RefitInfo::GetTitleDes() const { return RefLanguage::GetValue(refRefit_.Des); }

std::string RefitInfo::GetAttributeDes() const {
  // The effect stays hidden until a level is bought. A refit that has levels keeps its text even
  // when a higher grade requirement locks it again.
  if (itemState_ == RefitItemState::Lock && m_curLevel <= 0) return "???";
  // The super upgrade counts as five extra levels, so level 3 is shown as Lv8.
  const int shown = (m_isSuperRefit ? SUPER_MUL : 0) + m_curLevel;
  switch (refRefit_.RefitType) {
    case RefitType::Speed:
      return LevelText("Speed", shown);
    case RefitType::Gold:
      return LevelText("Gold coins", shown);
    case RefitType::SpeedUp:
      return RefLanguage::GetValue("Speed boost zone") + " +1";
    // This type has no text of its own and ends in the empty string below.
    case RefitType::ShotCut:
      break;
  }
  return "";
}

// The "before" side of the super upgrade, with GetUpgradeResult as the "after" side: a Gold refit
// at level 3 reads Lv3 here and Lv8 there, a SpeedUp refit 1s and 2s.
std::string RefitInfo::GetUpgradeDes() const {
  switch (refRefit_.RefitType) {
    case RefitType::Speed:
      return LevelText("Speed", m_curLevel);
    case RefitType::Gold:
      return LevelText("Gold coins", m_curLevel);
    case RefitType::SpeedUp:
      return RefLanguage::GetValue("Speed boost") + " 1s";
    case RefitType::ShotCut:
      break;
  }
  return "";
}

std::string RefitInfo::GetUpgradeResult() const {
  switch (refRefit_.RefitType) {
    case RefitType::Speed:
    case RefitType::Gold:
      return "Lv" + IntText(m_curLevel + SUPER_MUL);
    case RefitType::SpeedUp:
      return "2s";
    case RefitType::ShotCut:
      break;
  }
  return "";
}

std::string RefitInfo::GetCostDes() const {
  // A refit at its last level is done: the grade its next level would need means nothing,
  // although the raised requirement leaves it locked.
  if (IsMax()) return RefLanguage::GetValue("Max");
  if (itemState_ == RefitItemState::Lock) return RefLanguage::GetValue("Lv") + " " + IntText(GetUnlcokLevel());
  // Appended to, not "$" + a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on a
  // literal put before a temporary string.
  std::string cost = "$";
  cost += ToolMgr::ACNum(GetCost(), false, 3);
  return cost;
}

std::string RefitInfo::GetIconDes() const {
  // Piece by piece, for the same false warning as above.
  std::string icon = "Refit";
  icon += IntText(refRefit_.RefitID);
  if (IsSpecialRefit()) {
    icon += '_';
    icon += IntText(worldID_);
  }
  return icon;
}

}  // namespace lapyard
