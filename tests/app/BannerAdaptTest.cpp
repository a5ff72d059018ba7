// The bottom panel keeps clear of a banner advertisement: lifted by the banner's height
// while one shows, back in place when it goes, and in line with the facade whenever it
// becomes active again. No banner is ever shown in this build, so in play it stays put.
#include <gtest/gtest.h>

#include "core/bus/Send.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/VexaAdManager.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "ui/BannerAdapt.h"
#include "ui/MainWindow.h"

namespace lapyard {
namespace {

using testing::GameHarness;

struct Panel {
  Panel() {
    EXPECT_TRUE(h.StartUp());
    MainWindow* main = MainWindow::Instance();
    object = main ? main->gameObject().Find("Root/BottomPanel") : nullptr;
  }
  float Y() const { return engine::RectTransform::Of(*object)->anchoredPosition().y; }
  GameHarness h;
  engine::GameObject* object = nullptr;
};

TEST(BannerAdapt, WithoutABannerThePanelStaysAtItsTemplatePlace) {
  Panel p;
  ASSERT_NE(p.object, nullptr);
  const BannerAdapt* adapt = p.object->GetComponent<BannerAdapt>();
  ASSERT_NE(adapt, nullptr);
  const testing::ScriptRun r = testing::RunConsole(p.h, "advance 5\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(p.Y(), adapt->OriginY());
}

TEST(BannerAdapt, ShowAndHideLiftAndLowerByTheBannersHeight) {
  Panel p;
  ASSERT_NE(p.object, nullptr);
  const float origin = p.Y();
  Send::SendMsg(SendType::ShowBanner);
  EXPECT_FLOAT_EQ(p.Y(), origin + VexaAdManager::GetBannerHeigh());
  EXPECT_GT(VexaAdManager::GetBannerHeigh(), 0.0f);
  Send::SendMsg(SendType::ShowBanner);  // twice is still one banner
  EXPECT_FLOAT_EQ(p.Y(), origin + VexaAdManager::GetBannerHeigh());
  Send::SendMsg(SendType::HideBanner);
  EXPECT_EQ(p.Y(), origin);
}

TEST(BannerAdapt, AnInactivePanelHearsNothingAndCatchesUpWhenShownAgain) {
  Panel p;
  ASSERT_NE(p.object, nullptr);
  const float origin = p.Y();
  p.object->SetActive(false);
  Send::SendMsg(SendType::ShowBanner);
  EXPECT_EQ(p.Y(), origin);
  VexaAdManager::IsBannerShow = true;
  VexaAdManager::isWaitShow = false;
  p.object->SetActive(true);
  EXPECT_FLOAT_EQ(p.Y(), origin + VexaAdManager::GetBannerHeigh());
  // A banner still waiting to show leaves room for nothing.
  p.object->SetActive(false);
  VexaAdManager::isWaitShow = true;
  p.object->SetActive(true);
  EXPECT_EQ(p.Y(), origin);
}

}  // namespace
}  // namespace lapyard
