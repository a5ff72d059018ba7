/*
 * Raises its element by the banner's height while a banner shows and puts it back afterwards.
 * Awake records the resting height, OnEnable catches up with the current banner state, and
 * messages drive it from then on until it is disabled.
 */
#include "ui/BannerAdapt.h"

#include <string>

#include "core/bus/Send.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/VexaAdManager.h"

namespace lapyard {

void BannerAdapt::Awake() {
  RT = engine::RectTransform::Of(gameObject());
  if (!RT) {
    engine::Log::Error("BannerAdapt on " + gameObject().name() + ": no RectTransform to move");
    return;
  }
  OriginY_ = RT->anchoredPosition().y;
}

void BannerAdapt::OnEnable() {
  // Messages sent while the element was disabled were not heard, so the state is read afresh here.
  if (VexaAdManager::IsBannerShow && !VexaAdManager::isWaitShow) {
    ShowBanner();
  } else {
    HideBanner();
  }
  Send::RegisterMsg<&BannerAdapt::OnShowBanner>(SendType::ShowBanner, this);
  Send::RegisterMsg<&BannerAdapt::OnHideBanner>(SendType::HideBanner, this);
}

void BannerAdapt::OnDisable() {
  Send::UnregisterMsg<&BannerAdapt::OnShowBanner>(SendType::ShowBanner, this);
  Send::UnregisterMsg<&BannerAdapt::OnHideBanner>(SendType::HideBanner, this);
}

void BannerAdapt::OnDestroy() { OnDisable(); }

void BannerAdapt::OnShowBanner(const MsgArgs&) { ShowBanner(); }

void BannerAdapt::OnHideBanner(const MsgArgs&) { HideBanner(); }

void BannerAdapt::ShowBanner() {
  if (!RT) return;
  // Measured from the resting height, not the current one, so repeated shows do not add up: with
  // 50 at rest and a banner of 90, it is 140 each time.
  const float target = OriginY_ + VexaAdManager::GetBannerHeigh();
  if (RT->anchoredPosition().y != target) RT->SetAnchoredY(target);
}

void BannerAdapt::HideBanner() {
  if (!RT) return;
  if (RT->anchoredPosition().y != OriginY_) RT->SetAnchoredY(OriginY_);
}

}  // namespace lapyard
