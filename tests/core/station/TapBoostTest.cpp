// The tap boost as the cars and worlds feel it: a manoeuvre already under way speeds up by
// half when the boost starts and slows back when it ends, and the factor the worlds read.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/TeachMgr.h"
#include "core/station/StationFixture.h"
#include "economy/WorldLinks.h"
#include "station/PlayerMgr.h"

namespace lapyard {
namespace {

using testing::BootStation;
using testing::CarIn;
using testing::FrameNo;
using testing::Frames;
using testing::FramesUntil;
using testing::SetCarLevel;
using testing::Space;

TEST(TapBoost, AManoeuvreUnderWaySpeedsUpWhileTheBoostRuns) {
  BootStation([] { SetCarLevel(0, 2); });
  TeachMgr::Instance().Init();
  PlayerMgr& player = PlayerMgr::Instance();
  player.Init();
  const glm::vec3 join = PathMgr::Instance().GetPathItemView(0)->CarPathList()[0]->path().FirstPoint();
  struct Case {
    int space;
    int boostFrom, boostTo;  // frames into the drive (after the 0.75 s wait)
  };
  const Case cases[] = {{0, 16, 100000}, {1, 8, 24}};
  for (const Case& c : cases) {
    CarInfo* car = CarIn(0, c.space);
    ASSERT_NE(car, nullptr);
    // Frames of 1/64 s at speed 1: distance / 20 per second.
    const float full = std::ceil(glm::distance(Space(0, c.space).ParkPos(), join) / 20.0f * 64.0f);
    ASSERT_GT(full, static_cast<float>(c.boostFrom) + 20.0f) << "the boost must fall inside the drive";
    const int start = FrameNo();
    Send::SendMsg(SendType::DriveCars, 0, 1);
    Frames(48 + c.boostFrom);
    ASSERT_TRUE(car->IsManoeuvring());
    player.AutoRunData();
    EXPECT_FLOAT_EQ(WorldLinks::Get().ClickSpeed(), 1.5f);
    const int boosted = std::min(c.boostTo, static_cast<int>(full)) - c.boostFrom;
    if (c.boostTo < 100000) {
      Frames(c.boostTo - c.boostFrom);
      player.SetClickTime(0);
      EXPECT_FLOAT_EQ(WorldLinks::Get().ClickSpeed(), 1.0f);
    }
    ASSERT_TRUE(FramesUntil([&] { return car->CurCarState() == CarState::Move; }, 600));
    // The boosted frames cover 1.5 frames of the way each.
    const float rest = full - static_cast<float>(c.boostFrom);
    const float want = c.boostTo < 100000 ? static_cast<float>(c.boostFrom + boosted) + (rest - 1.5f * boosted)
                                          : static_cast<float>(c.boostFrom) + std::ceil(rest / 1.5f);
    EXPECT_NEAR(FrameNo() - start, 48 + want, 1.5) << "space " << c.space;
    player.SetClickTime(0);
  }
}

}  // namespace
}  // namespace lapyard
