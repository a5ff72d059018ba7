// The order button of the HUD in the running game: away with no order, sliding down into
// place when one is taken (tappable once it is there), the task of the world on screen with
// its share driven and the time left while it runs, the reward's or the extra time's call
// once done or out of time, and away again once collected; a tap asks for the order window.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptUi.h"
#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "ui/OrderProxy.h"
#include "ui/OrderWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;

class OrderButton : public ::testing::Test {
 public:
  void SetUp() override { ASSERT_TRUE(h.StartUp()); }

  std::string Look(const std::string& path) {
    return script::UiLookText(script::FindUi(h.game->ui(), "Root/TopPanel/Order" + path));
  }
  engine::GameObject* Button() { return script::FindUi(h.game->ui(), "Root/TopPanel/Order").object; }
  float Y() { return engine::RectTransform::Of(*Button())->anchoredPosition().y; }
  void Play(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) h.game->Frame();
  }
  // An order in world 0 of four laps and two minutes, taken as the selection window does.
  void Take(int64_t laps = 4, float seconds = 120) {
    offer.CurOrderType = OrderType::Middle;
    offer.taskKey = {0};
    offer.taskValue = {laps};
    offer.OrderTime = seconds;
    Send::SendMsg(SendType::SelectOrder, &offer);
    // The order window the choice opens is closed at once, as by its close button.
    WindowMgr::Instance().CloseWindow<OrderWindow>();
  }

  GameHarness h;
  OrderShowInfo offer;
};

TEST_F(OrderButton, ItSlidesDownWhenAnOrderIsTakenAndShowsTheTaskOfTheWorldOnScreen) {
  EXPECT_EQ(Look(""), "hidden");
  Take();
  h.game->Frame();
  EXPECT_NE(Look(""), "hidden");
  EXPECT_TRUE(Look("").ends_with("not pressable")) << "tappable only once in place";
  EXPECT_GT(Y(), OrderProxy::SHOW_POS);
  EXPECT_LT(Y(), OrderProxy::HIDE_POS);
  Play(OrderProxy::MOVE_TIME);
  EXPECT_FLOAT_EQ(Y(), OrderProxy::SHOW_POS);
  EXPECT_TRUE(Look("").ends_with("\" pressable"));

  EXPECT_EQ(Look("/orderBG/txtProgress"), "shown \"0%\" not pressable");
  EXPECT_EQ(Look("/getReward"), "hidden");
  EXPECT_EQ(Look("/addTime"), "hidden");
  const auto* flag = Button()->FindComponent<engine::UiImage>("orderBG/icon/imgWorld");
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->spriteName(), "flag_USA");
  // The time left, rounded up to whole seconds as it counts down.
  EXPECT_EQ(Look("/orderBG/txtTime"), "shown \"00:02:00\" not pressable");
  Play(1);
  EXPECT_EQ(Look("/orderBG/txtTime"), "shown \"00:01:59\" not pressable");
  Send::SendMsg(SendType::TryAddOrderCount, 0);
  EXPECT_EQ(Look("/orderBG/txtProgress"), "shown \"25%\" not pressable");
  const auto* fill = Button()->FindComponent<engine::UiImage>("orderBG/imgFill");
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
}

TEST_F(OrderButton, EachStateShowsItsGroupAndACollectedOrderTakesTheButtonAway) {
  Take(1);
  Play(0.5f);
  Send::SendMsg(SendType::TryAddOrderCount, 0);  // the one lap: done
  h.game->Frame();
  EXPECT_EQ(Look("/orderBG"), "hidden");
  EXPECT_EQ(Look("/getReward"), "shown \"Collect\" not pressable");
  EXPECT_EQ(Look("/addTime"), "hidden");
  Send::SendMsg(SendType::CollectOrderReward, 1);
  h.game->Frame();
  EXPECT_EQ(Look(""), "hidden");
  EXPECT_FLOAT_EQ(Y(), OrderProxy::HIDE_POS);

  Take(50, 60);  // more laps than a minute drives
  Play(61);
  ASSERT_EQ(OrderMgr::Instance().State(), OrderState::OutTime);
  EXPECT_EQ(Look("/orderBG"), "hidden");
  EXPECT_EQ(Look("/getReward"), "hidden");
  EXPECT_EQ(Look("/addTime"), "shown \"Add time\" not pressable");
  EXPECT_TRUE(Look("").ends_with("\" pressable"));
}

// An order cancelled while the button slides in: the slide ends, then the button goes, as
// there is nothing left for it to show.
TEST_F(OrderButton, AnOrderGoneWhileTheButtonSlidesInTakesItAwayAtTheEnd) {
  Take();
  h.game->Frame();
  Send::SendMsg(SendType::TestOrderFail);
  Send::SendMsg(SendType::CancelOrder);
  h.game->Frame();
  EXPECT_NE(Look(""), "hidden") << "the slide goes on";
  Play(OrderProxy::MOVE_TIME);
  EXPECT_EQ(Look(""), "hidden");
  // A new order slides in again from the top.
  Take();
  h.game->Frame();
  EXPECT_GT(Y(), OrderProxy::SHOW_POS);
  Play(OrderProxy::MOVE_TIME);
  EXPECT_FLOAT_EQ(Y(), OrderProxy::SHOW_POS);
}

TEST_F(OrderButton, ATapAsksTheOrderManagerForItsWindow) {
  Take();
  Play(0.5f);
  testing::Recorder heard;
  heard.Hear({SendType::BtnOrderClick});
  const testing::ScriptRun r = testing::RunConsole(h, "tap Root/TopPanel/Order\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
  EXPECT_EQ(heard.With("msg "), std::vector<std::string>{"msg BtnOrderClick"});
}
}  // namespace
}  // namespace lapyard
