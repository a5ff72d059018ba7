#pragma once
// The presentation of a skin the player owns for the first time: its car, alone, under
// "UNLOCK!". The box holds one model per skin, named as the skin templates are, so the name
// of the showroom's delivered car picks its model.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/ObjectRef.h"
#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class ShowCarWindow : public BaseWindowWrapper<ShowCarWindow> {
 public:
  static constexpr std::string_view kName = "ShowCarWindow";
  static constexpr std::array<ChildNeed, 3> kNeeds = {{
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
      Need<engine::Button>("Root/btnSure", "Button"),
      Need<engine::RectTransform>("Root/car/carbox", "RectTransform"),
  }};

  // The delivered car's name ("CarPos_14(Clone)"): its model shows, every other hides. An
  // unknown name shows none, with one log line.
  void SetData(std::string_view skinName);
  // The name of the model on show; empty for none.
  const std::string& shown() const { return shown_; }

 protected:
  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void ShowTitle();
  void OnBtnSure();
  void OnLangChange(const MsgArgs& args);

  engine::Label* txtTitle_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  std::map<std::string, engine::ObjectRef, std::less<>> cars_;
  std::string shown_;
};

}  // namespace lapyard
