#pragma once
// One waiting-area statistic on the facilities window: its icon, title, value and price,
// the upgrade button, and the free-upgrade advert that takes the button's place once the
// upgrade has been out of reach for a second (never at the top level).
//
// The row refreshes on every change of gold, so it formats its texts again only when the
// level or the language has changed, and sets its button only on a change.

#include <string_view>

#include "core/settings/Language.h"
#include "economy/WaitingInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}

namespace lapyard {

class WaitItemView {
 public:
  static constexpr std::string_view spUnlcok = "btnUnlock";
  static constexpr std::string_view spLock = "btnLock";
  static constexpr float kSwapSeconds = 1.0f;

  void Bind(engine::GameObject& row);
  ~WaitItemView();

  void SetData(WaitingInfo* info);
  void ClearData();
  void Refresh();
  // The countdown to the advert button, with the frame's time.
  void Update(float dt);
  void RefreshBtn();

  engine::GameObject* gameObject() const { return itemGO_.get(); }
  WaitingInfo* waitingInfo() const { return waitingInfo_; }
  float CutDownTime() const { return CutDownTime_; }
  int formatCount() const { return formats_; }

 private:
  void OnBtnUpgrade();
  void OnBtnAd();

  engine::ObjectRef itemGO_;
  engine::UiImage* imgIcon_ = nullptr;
  engine::UiImage* imgUpgrade_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtCost_ = nullptr;
  engine::Label* txtValue_ = nullptr;
  engine::Button* btnUpgrade_ = nullptr;
  engine::Button* btnAd_ = nullptr;
  engine::Label* txtFree_ = nullptr;
  WaitingInfo* waitingInfo_ = nullptr;
  float CutDownTime_ = 0;

  bool shown_ = false;
  int shownLevel_ = -1;
  Language shownLang_ = Language::English;
  int formats_ = 0;
};

}  // namespace lapyard
