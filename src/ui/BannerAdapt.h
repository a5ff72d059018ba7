#pragma once
// Keeps a UI element clear of a banner advertisement: lifted by the banner's height while
// one is on screen, back at its template place when it goes. The ads facade of this build
// shows no banner, so the element stays where the template puts it; a facade that shows
// one posts ShowBanner and HideBanner.
//   {"type": "BannerAdapt"}

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace lapyard {

class BannerAdapt : public engine::Component {
 public:
  void ShowBanner();
  void HideBanner();

  float OriginY() const { return OriginY_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnShowBanner(const MsgArgs& args);
  void OnHideBanner(const MsgArgs& args);

  engine::RectTransform* RT = nullptr;
  float OriginY_ = 0;
};

}  // namespace lapyard
