#pragma once
// The loading screen, shown while the reference tables load: a bar and a percentage of
// the tables read so far, and a tip in the player's language once the language table is in.

#include <array>
#include <string_view>

#include "core/bus/MsgArgs.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
 public:
  static constexpr std::string_view kName = "LoadingWindow";
  static constexpr std::array<ChildNeed, 3> kNeeds = {
      Need<engine::UiImage>("Root/imgProgress", "Image"),
      Need<engine::Label>("Root/txtProgress", "Label"),
      Need<engine::Label>("txtTip", "Label"),
  };
  // The tip's key in the language table.
  static constexpr std::string_view kTipKey = "Tip: faster cars drive more laps and earn more gold";

  // 0..1; it never goes back.
  float progress() const { return progress_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

 private:
  void Show(float progress);
  // Until the language table is in, the tip keeps the text it was authored with.
  void ShowTip();
  void OnLangChange(const MsgArgs& args);

  engine::UiImage* bar_ = nullptr;
  engine::Label* text_ = nullptr;
  engine::Label* tip_ = nullptr;
  float progress_ = 0;
  bool tipShown_ = false;
};

// The share of the nine reference tables that hold their rows.
float TableLoadProgress();

}  // namespace lapyard
