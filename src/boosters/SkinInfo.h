#pragma once
// One of the 24 special cars: its index and its level (0 while not owned). A car carrying
// an owned skin earns 1 + 0.1 × level times its lap. The level is stored at every change.

#include <string>
#include <string_view>

namespace lapyard {

class SkinInfo {
 public:
  static constexpr float GOLD_FACTOR = 0.1f;
  static constexpr std::string_view NEW_SKIN_LEVEL = "New_Skin_Level";

  // Reads the stored level; a negative one is damage: logged, and the skin is not owned.
  explicit SkinInfo(int index);

  int SkinIndex() const { return m_skinIndex; }
  int Level() const { return m_level; }
  // Stores the level, then posts NewSkinChange [this, level == 1].
  void SetLevel(int level);
  bool IsUnlock() const { return m_level > 0; }
  // One level more; the first one also posts UnlockNewSkin [this].
  void AddLevel();

  float GetFactor() const { return static_cast<float>(m_level) * GOLD_FACTOR; }
  // The factor in percent, whole: "30" at level 3.
  std::string GetFactorToString() const;
  // The showroom label: "<sprite=0>x30%".
  std::string GetFactorDes() const;
  // "Lv 03", "Lv 12".
  std::string GetLevelDes() const;
  // key + "_" + index.
  std::string GetSaveKey(std::string_view key) const;

 private:
  int m_skinIndex;
  int m_level = 0;
};

}  // namespace lapyard
