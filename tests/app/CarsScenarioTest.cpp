// Waves of cars through the whole game on the headless backend: the world sends a wave when
// customers wait, the cars leave one by one, go round, report the reward once per lap and
// park again while the back row moves up on the light's signal; and the same at the top
// speed on the laps with speed-up zones and cubes.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/economy/EconomyFixture.h"
#include "game/Launch.h"
#include "economy/RefitMgr.h"
#include "economy/WorldLinks.h"
#include "engine/spline/SplinePathComponent.h"
#include "station/CarMgr.h"
#include "station/ParkMgr.h"
#include "station/TrafficLightMgr.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

int g_waiting = 0;  // the customers waiting for a car, until customers walk in themselves

// What the cars report, car by car, with the frame it came in.
struct CarLog {
  CarLog() {
    for (SendType t : {SendType::DriveCars, SendType::HumanDrive, SendType::AddEarn, SendType::TryAddOrderCount,
                       SendType::ClearCarInfo, SendType::RefreshOuterHuman, SendType::CanSupplementCar,
                       SendType::DriveChange}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&CarLog::On>(this));
    }
  }
  ~CarLog() { Send::UnregisterReceiver(this); }
  CarLog(const CarLog&) = delete;
  CarLog& operator=(const CarLog&) = delete;

  static void On(void* self, const MsgArgs& a) {
    auto* log = static_cast<CarLog*>(self);
    const SendType t = a.message();
    log->frames[t].push_back(log->frame);
    if (t == SendType::AddEarn) ++log->earned[a.Ptr<CarInfo>(0)];
    if (t == SendType::ClearCarInfo) ++log->parked[a.Ptr<CarInfo>(0)];
    if (t == SendType::DriveCars) log->waves.push_back(a.Int(1));
  }
  size_t Count(SendType t) const {
    auto it = frames.find(t);
    return it == frames.end() ? 0 : it->second.size();
  }

  int frame = 0;
  std::map<SendType, std::vector<int>> frames;
  std::map<CarInfo*, int> earned;
  std::map<CarInfo*, int> parked;
  std::vector<int> waves;
};

void Play(GameHarness& h, CarLog& log, int frames) {
  for (int i = 0; i < frames; ++i) {
    h.game->Frame();
    ++log.frame;
  }
}

bool AllParked() {
  for (const CarInfo* c : *CarMgr::Instance().GetCarInfoList(0)) {
    if (c->CurCarState() != CarState::WaitMove || c->IsManoeuvring()) return false;
  }
  return CarMgr::Instance().GetDriveCarInfoList(0).empty();
}

ParkInfo& Space(int i) { return *(*ParkMgr::Instance().GetParkList(0))[static_cast<size_t>(i)]; }

TEST(CarsScenario, AWaveLeavesOneByOneGoesRoundAndParksWhileTheBackRowMovesUp) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // Twelve cars in two rows, six customers waiting.
  for (int i = 0; i < 11; ++i) BottomDataMgr::Instance().GetDatas(0).carData->FreeUpgrade();
  ASSERT_EQ(CarMgr::Instance().GetCarCount(0), 12);
  std::vector<CarInfo*> front, back;
  for (int i = 0; i < 6; ++i) front.push_back(Space(i).carInfo);
  for (int i = 6; i < 12; ++i) back.push_back(Space(i).carInfo);
  for (int i = 0; i < 30; ++i) h.game->Frame();  // the new cars have settled
  CarLog log;
  g_waiting = 6;
  WorldLinks::Get().waitHumanCount = [](int) { return g_waiting; };
  Play(h, log, 1);
  g_waiting = 0;
  ASSERT_EQ(log.waves, std::vector<int>{6});

  // One by one, 0.65 s apart (39 frames of 1/60 s), front spaces first.
  Play(h, log, 6 * 40);
  const std::vector<int>& left = log.frames[SendType::HumanDrive];
  ASSERT_EQ(left.size(), 6u);
  for (size_t i = 1; i < left.size(); ++i) EXPECT_NEAR(left[i] - left[i - 1], 39, 1) << i;
  for (CarInfo* c : front) EXPECT_NE(c->CurCarState(), CarState::WaitMove);
  EXPECT_EQ(log.Count(SendType::DriveChange), 1u);

  // Red once the last is on its lap, and the back row takes the front row.
  for (int i = 0; i < 200 && log.Count(SendType::CanSupplementCar) == 0; ++i) Play(h, log, 1);
  ASSERT_EQ(log.Count(SendType::CanSupplementCar), 1u);
  Play(h, log, 60);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Space(i).carInfo, back[static_cast<size_t>(i)]) << i;

  // Round and back: the reward once per car, and one customer out per car parked.
  for (int i = 0; i < 3000 && !AllParked(); ++i) Play(h, log, 1);
  ASSERT_TRUE(AllParked());
  for (CarInfo* c : front) {
    EXPECT_EQ(log.earned[c], 1);
    EXPECT_EQ(log.parked[c], 1);
    EXPECT_GE(c->CurParkInfo()->ParkIndex(), 6);  // into the free back row
  }
  EXPECT_EQ(log.Count(SendType::AddEarn), 6u);
  EXPECT_EQ(log.Count(SendType::TryAddOrderCount), 6u);
  EXPECT_EQ(log.Count(SendType::RefreshOuterHuman), 6u);
  EXPECT_TRUE(WorldMgr::Instance().GetWorldInfo(0)->IsFinishDrive());
  // The world's next wave takes the cars now in front.
  g_waiting = 2;
  Play(h, log, 1);
  EXPECT_EQ(log.waves, (std::vector<int>{6, 2}));
  EXPECT_EQ(back[0]->CurCarState(), CarState::Drive);
}

TEST(CarsScenario, AtTopSpeedOnTheBoostedLapsEveryLapPaysOnce) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  // Road level 3 with the SpeedUp refit at its top and super: the laps with zones and cubes.
  GradeMgr::Instance().SetCurGrade(30);
  for (RefitInfo& r : RefitMgr::Instance().GetRefitInfoList(0)) {
    if (r.refRefit().RefitType != RefitType::SpeedUp) continue;
    r.SetCurLevel(r.refRefit().MaxLevel);
    r.SetIsSuperRefit(true);
  }
  BottomDatas d = BottomDataMgr::Instance().GetDatas(0);
  d.speedData->SetDataLevel(d.speedData->maxLevel);
  for (int i = 0; i < 23; ++i) d.carData->FreeUpgrade();
  Send::SendMsg(SendType::UnlockSpeed, 0);
  const LapPath* lap = (*CarMgr::Instance().GetCarInfoList(0))[0]->CurPath();
  ASSERT_NE(lap, nullptr);
  ASSERT_GT(lap->gameObject().name().size(), 3u);  // a variant, not the plain "lap"
  // Speed 2.5, a doubling bonus and the tap boost: 7.5 before the zones and cubes.
  WorldLinks::Get().speedBonus = [] { return 2.0f; };
  WorldLinks::Get().clickSpeed = [] { return 1.5f; };
  ASSERT_FLOAT_EQ(CarMgr::Instance().GetGlobalSpeed(0), 7.5f);
  CarLog log;
  g_waiting = 24;
  WorldLinks::Get().waitHumanCount = [](int) { return g_waiting; };
  Play(h, log, 60 * 60);
  g_waiting = 0;
  for (int i = 0; i < 3000 && !AllParked(); ++i) Play(h, log, 1);
  ASSERT_TRUE(AllParked());
  EXPECT_GE(log.waves.size(), 5u);
  size_t laps = 0;
  for (CarInfo* c : *CarMgr::Instance().GetCarInfoList(0)) {
    EXPECT_EQ(log.earned[c], log.parked[c]) << c->SaveKey();
    laps += static_cast<size_t>(log.parked[c]);
  }
  EXPECT_GE(laps, 24u * 5u);
  EXPECT_EQ(log.Count(SendType::AddEarn), laps);
  EXPECT_EQ(log.Count(SendType::TryAddOrderCount), laps);
}

}  // namespace
}  // namespace lapyard
