#pragma once
// One refit on the facilities window: its icon, title, level and price; the large upgrade
// button, or, once the super upgrade is on offer, the small one beside the advert button
// that opens the super upgrade. The arrow marks a refit that has its super upgrade.
//
// Rows refresh on every change of gold, so the texts are formatted again only when the
// level, the super upgrade, the lock or the language has changed.

#include <string_view>

#include "core/settings/Language.h"
#include "economy/RefitInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}

namespace lapyard {

class RefitItemView {
 public:
  static constexpr std::string_view kBuySprite = "btnCollect";
  static constexpr std::string_view kLockSprite = "btnLock";

  void Bind(engine::GameObject& row);
  ~RefitItemView();

  void SetData(RefitInfo* info);
  void ClearData();
  void Refresh();

  engine::GameObject* gameObject() const { return itemGO_.get(); }
  RefitInfo* refitInfo() const { return refitInfo_; }
  int formatCount() const { return formats_; }

 private:
  void OnBtnUpgrade();
  void OnBtnAD();

  engine::ObjectRef itemGO_;
  engine::UiImage* imgIcon_ = nullptr;
  engine::UiImage* imgArrow_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Button* btnAD_ = nullptr;
  engine::Label* txtSuper_ = nullptr;
  engine::Label* txtCost_ = nullptr;
  engine::Label* txtCostMini_ = nullptr;
  engine::Label* txtValue_ = nullptr;
  engine::Button* btnUpgrade_ = nullptr;
  engine::Button* btnUpgradeMini_ = nullptr;
  engine::UiImage* imgUpgrade_ = nullptr;
  engine::UiImage* imgUpgradeMini_ = nullptr;
  RefitInfo* refitInfo_ = nullptr;

  bool shown_ = false;
  int shownLevel_ = -1;
  bool shownSuper_ = false;
  RefitItemState shownState_ = RefitItemState::Lock;
  Language shownLang_ = Language::English;
  int formats_ = 0;
};

}  // namespace lapyard
