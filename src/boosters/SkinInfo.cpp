/*
 * Holds one skin's level and builds the texts shown for it; SetLevel stores a change before
 * announcing it, so listeners find the save up to date.
 */
#include "boosters/SkinInfo.h"

#include <cmath>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/tool/NumberText.h"
#include "engine/base/Log.h"

namespace lapyard {

SkinInfo::SkinInfo(int index) : m_skinIndex(index) {
  const std::string key = GetSaveKey(NEW_SKIN_LEVEL);
  const int stored = LocalSave::GetInt(key, 0);
  if (stored < 0) {
    engine::Log::Warning("SkinInfo: the stored " + key + " " + IntText(stored) + " is below 0; 0 is used");
    LocalSave::SetInt(key, 0);
    // m_level keeps its initial 0, the same value just written to the save.
    return;
  }
  m_level = stored;
}

void SkinInfo::SetLevel(int level) {
  m_level = level;
  LocalSave::SetInt(GetSaveKey(NEW_SKIN_LEVEL), level);
  Send::SendMsg(SendType::NewSkinChange, this, level == 1);
}

void SkinInfo::AddLevel() {
  SetLevel(m_level + 1);
  // The first level sends NewSkinChange with true, then UnlockNewSkin; going from 1 to 2 sends
  // only NewSkinChange, with false.
  if (m_level == 1) Send::SendMsg(SendType::UnlockNewSkin, this);
}

std::string SkinInfo::GetFactorToString() const {
  // Computed as the factor is, in single precision, and rounded as the pattern "0" rounds.
  const float percent = static_cast<float>(m_level) * GOLD_FACTOR * 100.0f;
  // Rounding instead of cutting matters because 0.1 is not exact in a float: a product a hair
  // under 30 must still read "30".
  return IntText(static_cast<int64_t>(std::lround(percent)));
}

std::string SkinInfo::GetFactorDes() const {
  std::string text = "<sprite=0>x";
  text += GetFactorToString();
  text += '%';
  return text;
}

std::string SkinInfo::GetLevelDes() const {
  std::string text = "Lv ";
  if (m_level <= 9) text += '0';
  text += IntText(m_level);
  return text;
}

std::string SkinInfo::GetSaveKey(std::string_view key) const {
  std::string text(key);
  text += '_';
  text += IntText(m_skinIndex);
  return text;
}

}  // namespace lapyard
