#pragma once
// A short word after a reward that changes how the station earns ("Increased earnings!"
// after a boost): a picture and a text, and a button that closes it.
//
//   if (RewardTipWindow* w = RewardTipWindow::Instance()) w->SetData("icon_moregold", "Increased earnings!", 1);
//   WindowMgr::Instance().OpenWindow<RewardTipWindow>();

#include <array>
#include <string>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class RewardTipWindow : public BaseWindowWrapper<RewardTipWindow> {
 public:
  static constexpr std::string_view kName = "RewardTipWindow";
  static constexpr std::array<ChildNeed, 3> kNeeds = {{
      Need<engine::UiImage>("Root/content/imgIcon", "Image"),
      Need<engine::Label>("Root/content/txtDes", "Label"),
      Need<engine::Button>("Root/btnSure", "Button"),
  }};
  // The largest scale a caller may ask for; the picture must fit the window.
  static constexpr float kMaxScale = 3.0f;

  // The sprite of the UI atlas at its own size times scale, and the text of a language key.
  void SetData(std::string_view spName, std::string_view des, float scale);
  const std::string& textKey() const { return des_; }

 protected:
  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnBtnSure();
  void OnLangChange(const MsgArgs& args);

  engine::UiImage* imgIcon_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  std::string des_;
};

}  // namespace lapyard
