#pragma once
// One row of the world map: the world's flag, name and earnings, and by its state the
// marker of the current world, the unlock button with the price, or the lock with the
// level still missing. The row's own button makes a bought world the current one.
//
// Rows refresh on every change of gold (the unlock button follows the balance), so a row
// formats its texts again only when what they show has changed: its state, the player's
// level, the world's earnings or the language.

#include <string_view>

#include "core/settings/Language.h"
#include "economy/WorldInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class Label;
class UiImage;
}

namespace lapyard {

class StationItemView {
 public:
  static constexpr std::string_view kUnlockSprite = "btnUnlock";
  static constexpr std::string_view kLockSprite = "btnLock";
  static constexpr glm::vec4 kUnlockedTint{0xC3 / 255.0f, 0xEE / 255.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 kLockedTint{0xE5 / 255.0f, 0xE5 / 255.0f, 0xE5 / 255.0f, 1.0f};

  // Finds the row's controls and connects its buttons; false (logged) when the row lacks one.
  bool Bind(engine::GameObject& row);
  ~StationItemView();

  // Shows the world (activating the row).
  void SetData(WorldInfo* world);
  // Hides the row; it keeps its controls for a later SetData.
  void ClearData();
  void Refresh();

  engine::GameObject* gameObject() const { return row_.get(); }
  const WorldInfo* world() const { return world_; }
  // Times the texts were formatted (for the tests of the refresh's cost).
  int formatCount() const { return formats_; }

 private:
  void Format(StationState state);
  void OnBtnUnlock();
  void OnBtnChoose();

  engine::ObjectRef row_;
  engine::Button* button_ = nullptr;
  engine::UiImage* background_ = nullptr;
  engine::UiImage* icon_ = nullptr;
  engine::GameObject* lock_ = nullptr;
  engine::UiImage* progressFill_ = nullptr;
  engine::Label* txtProgress_ = nullptr;
  engine::Label* txtLocked_ = nullptr;
  engine::GameObject* unlock_ = nullptr;
  engine::Button* btnUnlock_ = nullptr;
  engine::UiImage* btnUnlockImage_ = nullptr;
  engine::GameObject* imgChoose_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtCost_ = nullptr;
  engine::Label* txtValue_ = nullptr;

  WorldInfo* world_ = nullptr;
  // What the shown texts were made from.
  bool shown_ = false;
  StationState shownState_ = StationState::Lock;
  int shownGrade_ = 0;
  double shownEarn_ = 0;
  Language shownLang_ = Language::English;
  int formats_ = 0;
};

}  // namespace lapyard
