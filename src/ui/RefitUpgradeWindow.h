#pragma once
// The super upgrade of a refit for a rewarded advert, opened from the refit's row of the
// facilities window: what the upgrade gives, and the advert button, ready while an advert
// can be shown. Watched to its end, the advert grants the super upgrade (its announcement
// opens); whichever way this window goes, the facilities window goes with it.

#include <array>

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/AdButton.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class RefitInfo;

class RefitUpgradeWindow : public BaseWindowWrapper<RefitUpgradeWindow> {
 public:
  static constexpr std::string_view kName = "RefitUpgradeWindow";
  static constexpr std::array<ChildNeed, 7> kNeeds = {
      Need<engine::UiImage>("Root/img/imgIcon", "Image"),
      Need<engine::Label>("Root/img/txtDes", "Label"),
      Need<engine::Label>("Root/img/txtResult", "Label"),
      Need<engine::Button>("Root/btnCollect", "Button"),
      Need<engine::UiImage>("Root/btnCollect", "Image"),
      Need<engine::Animator>("Root/btnCollect", "Animator"),
      Need<engine::Button>("Root/btnClose", "Button"),
  };
  static constexpr std::string_view kReadySprite = "btnSure";

  void SetData(RefitInfo* info);
  RefitInfo* refitInfo() const { return info_; }
  bool adReady() const { return ad_.ready(); }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

 private:
  void OnBtnCollect();
  void OnBtnClose();

  engine::UiImage* imgIcon_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtResult_ = nullptr;
  engine::Button* btnCollect_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  AdButton ad_;
  RefitInfo* info_ = nullptr;
};

}  // namespace lapyard
