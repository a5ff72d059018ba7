// The start-up spine on the headless backend: device set-up, the loading and main states,
// the fixed order of the Init calls, and the per-frame steps held back until play starts.
#include <gtest/gtest.h>

#include "game/BattleMgr.h"
#include "core/base/CoDelegator.h"
#include "services/AdManager.h"
#include "game/GameStateMgr.h"
#include "game/Launch.h"
#include "core/base/ObjectPool.h"
#include "engine/base/Log.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using testing::Recorder;

// Builds the log capture and the recorder before the harness, because constructing the harness
// already runs the launch object's awake step. Created any later, they would miss the awake
// messages and the first recorded calls.
TEST(Startup, GoesThroughLoadingIntoMainAndStartsPlayInOrder) {
  engine::LogCapture log;
  Recorder rec;
  GameHarness h(engine::DisplayInfo{1080, 2400, 120});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, " Launch Awake Begin......"));
  // The display is described with 120 as its last value, yet the logged target stays at 60.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "targetFrameRate: 60"));
  // The render size is 800 wide with the display's proportions kept: 2400 * 800 / 1080 = 1777.8,
  // which is cut to 1777, not rounded to 1778.
  EXPECT_EQ(h.backend.renderWidth(), 800);
  EXPECT_EQ(h.backend.renderHeight(), 1777);
  EXPECT_TRUE(h.backend.keepAwake());
  EXPECT_FALSE(h.backend.multiTouch());
  // Device set-up alone must not enter a state; the first switch comes with the first frame below.
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::None);

  h.game->Frame();  // Start runs the start-up routine up to its first wait
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);

  // Carries on from the frame already run. The list below holds "SwitchState Loading" just once,
  // so the routine must not begin again here.
  ASSERT_TRUE(h.StartUp());
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
  EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
  EXPECT_EQ(BattleMgr::Instance().deviceType, DeviceType::PhoneX);
  EXPECT_NE(ObjectPool::Instance().PoolTrans(), nullptr);
  // The whole list is compared, so a manager added, dropped or moved in the start-up fails here
  // and needs its entry at the matching place. The switch to Main comes after the last Init, the
  // StartBattle calls follow it, and the battle state turns to Game last.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"SwitchState Loading", "Init SettingsMgr", "Init TimeMgr",
                                                 "Init SkinMgr", "Init BattleMgr", "Init GradeMgr",
                                                 "Init ObjectPool", "Init ParticleMgr", "Init WorldMgr",
                                                 "Init EarnMgr", "Init BottomDataMgr",
                                                 "Init TeachMgr", "Init WaitingMgr", "Init BonusMgr", "Init CurrencyMgr",
                                                 "Init RoadMgr", "Init RefitMgr", "Init PathMgr", "Init HumanMgr",
                                                 "Init CarMgr", "Init CarViews", "Init PlayerMgr", "Init RateMgr", "Init ParkMgr",
                                                 "Init TrafficLightMgr", "Init SpinMgr", "Init SaboteurMgr", "Init OrderMgr", "Init SuperManagerMgr", "Init UltraMgr", "Init FacilityMgr", "Init SignMgr", "Init OfflineMgr", "Init PurchMgr", "Init ParkViews", "Init HumanViews",
                                                 "Init NoticeMgr", "Init VexaAdManager", "Init IAPManager", "SwitchState Main", "StartBattle WorldMgr", "StartBattle BonusMgr", "StartBattle OfflineMgr",
                                                 "StartBattle TrafficLightMgr", "StartBattle TimeMgr", "StartBattle HumanMgr", "StartBattle NoticeMgr",
                                                 "BattleState Game"}));
  // The capture has been open since before the harness was built, so this covers errors from
  // set-up, loading and the start of play together.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(Startup, TheStartupObjectCarriesTheRoutineRunnerAndStaysAlive) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::GameObject& go = h.game->launch().gameObject();
  EXPECT_NE(go.GetComponent<CoDelegator>(), nullptr);
  // The singleton must be the very component on the launch object, not a second instance beside
  // it.
  EXPECT_EQ(&CoDelegator::Instance(), go.GetComponent<CoDelegator>());
  // The ad layer too, started before the game's managers and stepping from then on.
  EXPECT_EQ(&AdManager::Instance(), go.GetComponent<AdManager>());
  EXPECT_TRUE(AdManager::Instance().initialised());
  EXPECT_TRUE(go.persistent());
  for (int i = 0; i < 10; ++i) h.game->Frame();
  EXPECT_FALSE(go.destroyed());
}

// The capture and recorder are created after start-up here, so the list begins with the repeated
// switch and holds no Init calls.
TEST(Startup, SwitchingToTheCurrentStateIsLoggedButCarriedOut) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::LogCapture log;
  Recorder rec;
  GameStateMgr::Instance().SwitchState(GameState::Main);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The Same State, Please Check Code"));
  // Entering Main again runs the same seven StartBattle calls, in the same order, as the first
  // entry did.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"SwitchState Main", "StartBattle WorldMgr", "StartBattle BonusMgr", "StartBattle OfflineMgr",
                                                 "StartBattle TrafficLightMgr", "StartBattle TimeMgr", "StartBattle HumanMgr", "StartBattle NoticeMgr",
                                                 "BattleState Game"}));

  // Comes after the list is compared, so whatever this switch records cannot disturb it. The value
  // has no name to print, and the log gives its number.
  GameStateMgr::Instance().SwitchState(static_cast<GameState>(9));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Undefined:9"));
}

}  // namespace
}  // namespace lapyard
