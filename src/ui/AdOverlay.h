#pragma once
// The advert on screen. While the ad network plays an advert, this top layer of the UI
// covers the whole screen with the advert's clip (shapes and colours on the move, the word
// "Advertisement"), the seconds left ("4 s") and, once the advert lets the player go, a
// close button: closing before the end skips the advert (no reward), watching it to the end
// earns it. Nothing below takes a tap while it shows. Headless runs lay it out and route taps
// to it as a window does, only nothing is drawn.
//
//   AdOverlay::Install();   // once, after the UI root's canvas joined the UI
//
// Its parts answer to `get ui` and `tap` under "AdOverlay/" (AdOverlay/Screen/btnClose).

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

class AdOverlay : public engine::Component {
 public:
  static constexpr std::string_view kName = "AdOverlay";
  static constexpr int kShapeCount = 4;
  static constexpr std::array<ChildNeed, 10> kNeeds = {
      Need<engine::UiImage>("Screen", "Image"),
      Need<engine::UiImage>("Screen/Clip", "Image"),
      Need<engine::UiImage>("Screen/Clip/shape0", "Image"),
      Need<engine::UiImage>("Screen/Clip/shape1", "Image"),
      Need<engine::UiImage>("Screen/Clip/shape2", "Image"),
      Need<engine::UiImage>("Screen/Clip/shape3", "Image"),
      Need<engine::UiImage>("Screen/Clip/car", "Image"),
      Need<engine::Label>("Screen/Clip/txtTitle", "Label"),
      Need<engine::Label>("Screen/timer/txtTime", "Label"),
      Need<engine::Button>("Screen/btnClose", "Button"),
  };

  // Made from the template "AdOverlay" on the UI root, once; null when it cannot be.
  static AdOverlay* Install();
  static AdOverlay* Instance() { return instance_; }

  bool shown() const;
  bool closeShown() const;
  // The whole seconds the countdown shows.
  int secondsShown() const { return seconds_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind();
  void Show(bool on);
  void Animate(float elapsed);
  void SetSeconds(int seconds);
  void OnBtnClose();

  static inline AdOverlay* instance_ = nullptr;

  engine::GameObject* screen_ = nullptr;
  engine::UiImage* clip_ = nullptr;
  std::array<engine::RectTransform*, kShapeCount> shapes_{};
  engine::RectTransform* car_ = nullptr;
  engine::GameObject* title_ = nullptr;
  engine::Label* titleText_ = nullptr;
  engine::Label* txtTime_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  engine::ObjectRef closeRef_;
  int seconds_ = -1;
};

}  // namespace lapyard
