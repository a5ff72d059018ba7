#pragma once
// The repair offer while the road is damaged: the cars' slow-down and its length, and a
// repair paid by a rewarded advert (ready only once the window has popped in and an
// advert can be shown). The advert's end mends the road through RepairRoad.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/AdButton.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/OpenWinAnim.h"

namespace lapyard {

class RepairSaboteurWindow : public BaseWindowWrapper<RepairSaboteurWindow> {
 public:
  static constexpr std::string_view kName = "RepairSaboteurWindow";
  static constexpr std::array<ChildNeed, 6> kNeeds = {
      Need<OpenWinAnim>("", "OpenWinAnim"),
      Need<engine::Label>("Root/img/txtGold", "Label"),
      Need<engine::Button>("Root/btnRepair", "Button"),
      Need<engine::UiImage>("Root/btnRepair", "Image"),
      Need<engine::Animator>("Root/btnRepair", "Animator"),
      Need<engine::Button>("Root/btnNoThank", "Button"),
  };
  static constexpr std::string_view kReadySprite = "btnCollect";

  bool adReady() const { return ad_.ready(); }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

 private:
  void OnBtnRepair();
  void OnBtnNoThank();
  void OnLangChange(const MsgArgs& args);
  void Refresh();

  engine::Label* txtGold_ = nullptr;
  engine::Button* btnRepair_ = nullptr;
  engine::Button* btnNoThank_ = nullptr;
  OpenWinAnim* openAnim_ = nullptr;
  AdButton ad_;
};

}  // namespace lapyard
