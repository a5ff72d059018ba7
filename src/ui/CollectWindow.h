#pragma once
// The reward of a level-up (or, later, of the time away): the amount, a plain collect that
// pays it once (the close button and "Collect") and a collect that pays three times after
// an advertisement. The window pays nothing itself: closing it posts GradeUpClick (or
// CollectOffline) with the multiplier, and whichever way it closes, it does so once.
//
//   if (CollectWindow* w = CollectWindow::Instance()) w->SetData(CollectType::LevelUp, gold);
//   WindowMgr::Instance().OpenWindow<CollectWindow>();

#include <array>
#include <cstdint>

#include "economy/ScreenLinks.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/AdButton.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/OpenWinAnim.h"

namespace lapyard {

class CollectWindow : public BaseWindowWrapper<CollectWindow> {
 public:
  static constexpr std::string_view kName = "CollectWindow";
  static constexpr std::array<ChildNeed, 11> kNeeds = {
      Need<OpenWinAnim>("", "OpenWinAnim"),
      Need<engine::Label>("Root/img/gold/txtGold", "Label"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
      Need<engine::Button>("Root/btnCollect", "Button"),
      Need<engine::UiImage>("Root/btnCollect", "Image"),
      Need<engine::Animator>("Root/btnCollect", "Animator"),
      Need<engine::UiImage>("Root/btnCollect/imgAD", "Image"),
      Need<engine::Label>("Root/btnCollect/txtCollect", "Label"),
      Need<engine::Button>("Root/btnCollect2", "Button"),
      Need<engine::Label>("Root/btnCollect2/txtCollect", "Label"),
      Need<engine::Button>("Root/btnClose", "Button"),
  };
  // The multiplied collect's ready look.
  static constexpr std::string_view kReadySprite = "btnCollect";
  static constexpr float kReadyCheckSeconds = 1.0f;
  static constexpr float kCaptionShiftNotFree = -35.0f;

  void SetData(CollectType type, double num);

  CollectType collectType() const { return type_; }
  double amount() const { return num_; }
  // The multiplied collect needs no advertisement (an offline reward in ultra mode).
  bool isFree() const { return free_; }
  bool adReady() const { return ad_.ready(); }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;
  void Update() override;

 private:
  void OnBtnAd();
  void OnBtnPlain();
  void Collect(int mul);
  // The multiplied collect once its advert was watched, when the window still offers it.
  static void CollectAdReward(CollectType type, uint32_t offer);

  engine::Label* txtGold_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::Button* btnCollect_ = nullptr;
  engine::UiImage* imgAD_ = nullptr;
  engine::RectTransform* txtCollect_ = nullptr;
  engine::Label* txtCollect2_ = nullptr;
  engine::Button* btnCollect2_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  OpenWinAnim* openAnim_ = nullptr;
  AdButton ad_;

  CollectType type_ = CollectType::LevelUp;
  double num_ = 0;
  bool free_ = false;
  int mul_ = 1;
  float checkTimer_ = 0;
  // Counts the rewards handed in, so an advert's late reward finds the one it was for.
  uint32_t offer_ = 0;
};

}  // namespace lapyard
