#pragma once
// The loading screen, shown while the reference tables load: a bar and a percentage of
// the tables read so far.

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
 public:
  static constexpr std::string_view kName = "LoadingWindow";
  static constexpr std::array<ChildNeed, 2> kNeeds = {
      Need<engine::UiImage>("Root/imgProgress", "Image"),
      Need<engine::Label>("Root/txtProgress", "Label"),
  };

  // 0..1; it never goes back.
  float progress() const { return progress_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void Update() override;

 private:
  void Show(float progress);

  engine::UiImage* bar_ = nullptr;
  engine::Label* text_ = nullptr;
  float progress_ = 0;
};

// The share of the nine reference tables that hold their rows.
float TableLoadProgress();

}  // namespace lapyard
