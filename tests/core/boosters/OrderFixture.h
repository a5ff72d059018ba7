#pragma once
// The orders without a game: the economy and the tutorial as the game boots them (with the
// worlds a test has bought already in the save), the order manager initialised after them,
// frames stepped through its per-frame step, a restart that keeps only the store, and a
// record of the windows and bursts the manager asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/OrderLinks.h"
#include "boosters/OrderMgr.h"
#include "core/economy/ProgressFixture.h"
#include "core/save/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldInfo.h"
#include "engine/base/FrameTime.h"
#include "station/EffectLinks.h"

namespace lapyard::testing {

inline constexpr float kOrderFrame = 1.0f / 64.0f;  // exact in binary: 64 frames are one second

// "select", "order", "reward", "outtime", "burst CollectSuper", in the order asked.
inline std::vector<std::string>& OrderAsks() {
  static std::vector<std::string> asks;
  return asks;
}

class OrderTest : public ::testing::Test {
 public:
  void SetUp() override {
    OrderAsks().clear();
    for (int w = 1; w < boughtWorlds; ++w) LocalSave::SetBool(std::string(WorldInfo::UNLOCK_KEY) + IntText(w), true);
    BootProgress();
    OrderLinks& links = OrderLinks::Get();
    links.openSelectWindow = [] { OrderAsks().push_back("select"); };
    links.openOrderWindow = [] { OrderAsks().push_back("order"); };
    links.openRewardWindow = [] { OrderAsks().push_back("reward"); };
    links.openOutTimeWindow = [] { OrderAsks().push_back("outtime"); };
    EffectLinks::Get().createRewardBurst = [](std::string_view type) {
      OrderAsks().push_back("burst " + std::string(type));
    };
    Orders().Init();
  }

  static OrderMgr& Orders() { return OrderMgr::Instance(); }
  static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }

  // Takes the order as the selection window does.
  static void Take(const OrderShowInfo& offer) { Send::SendMsg(SendType::SelectOrder, &offer); }
  // A lap driven in the world on screen.
  static void Lap(int world) { Send::SendMsg(SendType::TryAddOrderCount, world); }

  static void Frame(float dt = kOrderFrame) {
    engine::Time().Advance(dt, false);
    Orders().Update();
  }
  static void Seconds(float seconds) {
    const int frames = static_cast<int>(seconds / kOrderFrame + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
  }

  // A new start on the same store, after the game ended without its quit save: only what
  // was written on the way counts.
  static void Restart() {
    Orders().Clear();
    Orders().Init();
  }

  // Worlds bought before the test starts (world 0 always is).
  int boughtWorlds = 1;
};

// An order of the type with one task per world and its target, and the time limit.
inline OrderShowInfo MakeOrder(OrderType type, std::vector<int32_t> worlds, std::vector<int64_t> targets,
                               float seconds) {
  OrderShowInfo o;
  o.CurOrderType = type;
  o.taskKey = std::move(worlds);
  o.taskValue = std::move(targets);
  o.OrderTime = seconds;
  return o;
}

}  // namespace lapyard::testing
