// The order windows as a player sees them in a real window: a running order of two tasks
// with its chest, its time bar and a row per task partly driven, the three offers with
// their chests and task slots, the same order out of time, and its reward. Set LAPYARD_SHOT_DIR to keep the pictures. The game runs in
// a child process, so its singletons leave the other window tests alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "boosters/OrderMgr.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/Launch.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotOpen, kNoPicture };

int ShootTheOrder(const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);  // no tutorial hand over the pictures
  store.SetInt("UnlockStationId1", 1);
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  Play(game, 0.5);

  // The offers first, as the order button opens them with no order taken.
  Send::SendMsg(SendType::BtnOrderClick);
  Play(game, 1.6);
  if (!WindowMgr::Instance().IsOpen("OrderSelectWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "OrderSelectWindow.png")) return kNoPicture;

  // Taken: a Middle order of six laps in the first world and four in the second.
  OrderShowInfo order;
  order.CurOrderType = OrderType::Middle;
  order.taskKey = {0, 1};
  order.taskValue = {6, 4};
  order.OrderTime = 300;
  WindowMgr::Instance().CloseWindow("OrderSelectWindow");
  Send::SendMsg(SendType::SelectOrder, &order);
  for (int lap = 0; lap < 3; ++lap) Send::SendMsg(SendType::TryAddOrderCount, 0);
  Send::SendMsg(SendType::TryAddOrderCount, 1);
  Play(game, 1.6);
  if (!WindowMgr::Instance().IsOpen("OrderWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "OrderWindow.png")) return kNoPicture;

  // Out of time: the order window gives way to the extra time's offer.
  Send::SendMsg(SendType::TestOrderFail);
  Play(game, 1.6);
  if (!WindowMgr::Instance().IsOpen("OrderOutTimeWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "OrderOutTimeWindow.png")) return kNoPicture;

  // Done: the reward.
  WindowMgr::Instance().CloseWindow("OrderOutTimeWindow");
  Send::SendMsg(SendType::TestOrderSuccess);
  Send::SendMsg(SendType::BtnOrderClick);
  Play(game, 1.6);
  if (!WindowMgr::Instance().IsOpen("OrderGetRewardWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "OrderGetRewardWindow.png")) return kNoPicture;
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool Blue(const Rgb& c) { return c[2] > 200 && c[0] < 140 && c[1] > 120; }
bool Red(const Rgb& c) { return c[0] > 180 && c[1] < 80 && c[2] < 90; }
bool Coral(const Rgb& c) { return c[0] > 200 && c[1] < 150 && c[2] < 140 && c[0] - c[1] > 90; }

TEST(OrderWindowsShot, TheRunningOrderAndTheOffersDrawTheirPanels) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheOrder(dir); }), kShot)
      << "10 no window, 11 no start, 12 a window did not open, 13 no picture";
  PngImage order, offers, outTime, reward;
  ASSERT_TRUE(order.Load(dir / "OrderWindow.png"));
  ASSERT_TRUE(offers.Load(dir / "OrderSelectWindow.png"));
  ASSERT_TRUE(outTime.Load(dir / "OrderOutTimeWindow.png"));
  ASSERT_TRUE(reward.Load(dir / "OrderGetRewardWindow.png"));

  // The running order: its chest, the blue time bar almost full, the first task's bar
  // half green (3 of 6) and the second's a quarter (1 of 4), dark beyond.
  EXPECT_GT(Count(order, -60, 120, 60, 190, Gold), 3000) << "the chest";
  EXPECT_GT(Count(order, -200, 28, 200, 52, Blue), 3000) << "the time bar";
  EXPECT_GT(Count(order, -140, -52, 30, -28, Green), 1500) << "the first task's bar";
  EXPECT_LT(Count(order, 60, -52, 230, -28, Green), 200) << "the first task's bar beyond its half";
  EXPECT_GT(Count(order, -140, -134, -60, -110, Green), 1000) << "the second task's bar";
  EXPECT_LT(Count(order, -30, -134, 230, -110, Green), 200) << "the second task's bar beyond its quarter";
  EXPECT_GT(Count(order, -260, -52, -200, -28, Red), 150) << "the first world's flag";

  // The offers: three rows with their yellow chest buttons on the right, the second offer
  // with a task in each of the two worlds and the first with one task and empty slots.
  for (float row : {277.0f, 77.0f, -123.0f}) {
    EXPECT_GT(Count(offers, 120, row - 30, 260, row + 70, Gold), 2500) << "the chest of the row at " << row;
  }
  EXPECT_GT(Count(offers, -135, 95, -55, 135, Red), 150) << "the second offer's second task";
  EXPECT_LT(Count(offers, -135, 295, -55, 335, Red), 20) << "the first offer's empty second slot";

  // Out of time: the green extra time at the left, the red cancel at the right, the tasks
  // as they stood.
  EXPECT_GT(Count(outTime, -230, -325, -60, -290, Green), 2500) << "the extra time's button";
  EXPECT_GT(Count(outTime, 60, -325, 230, -290, Coral), 2500) << "the cancel";
  EXPECT_GT(Count(outTime, -140, -30, 30, -5, Green), 500) << "the first task's bar";
  // The reward: the chest over its diamonds, and both collects.
  EXPECT_GT(Count(reward, -60, 100, 60, 170, Gold), 3000) << "the chest";
  EXPECT_GT(Count(reward, -220, -210, -40, -175, Green), 2500) << "the doubled collect";
  EXPECT_GT(Count(reward, 40, -210, 220, -175, Green), 2500) << "the plain collect";
}

}  // namespace
}  // namespace lapyard
