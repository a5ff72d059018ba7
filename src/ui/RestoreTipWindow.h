#pragma once
// The restore's wait: "Waiting for server..." with a turning spinner until the store
// answers (what it gave back, or that it found nothing), or until ten seconds have passed
// without an answer; then the close button shows.

#include <array>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class RestoreTipWindow : public BaseWindowWrapper<RestoreTipWindow> {
 public:
  static constexpr std::string_view kName = "RestoreTipWindow";
  static constexpr float kTimeout = 10.0f;
  static constexpr float kSpinDegreesPerSecond = 270.0f;
  static constexpr std::array<ChildNeed, 5> kNeeds = {
      Need<engine::UiImage>("Root/BG/imgLoad", "Image"),
      Need<engine::Label>("Root/BG/txtDes", "Label"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
      Need<engine::Label>("Root/btnSure/txtSure", "Label"),
      Need<engine::Button>("Root/btnSure", "Button"),
  };

  bool waiting() const { return waiting_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

 private:
  void SetWaiting(bool on);
  void OnRestoreResult(const MsgArgs& args);
  void OnBtnSure();

  engine::GameObject* imgLoad_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::Label* txtSure_ = nullptr;
  engine::Button* btnSure_ = nullptr;
  bool waiting_ = false;
  float timer_ = 0;
};

}  // namespace lapyard
