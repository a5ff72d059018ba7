// A new player's first session through the panels and windows alone, as a player with a
// mouse plays it: the console only taps elements and reads the screen (plus the developer
// cheats for gold and level, which stand in for hours of laps). Each panel and window has
// its own tests; this one holds them together: the HUD follows the game, the level-up is
// collected through its window, the world button comes at its step, and the map buys,
// switches and switches back.
#include <gtest/gtest.h>

#include <string>

#include "support/GameHarness.h"
#include "support/ScriptRun.h"

namespace lapyard {
namespace {

using testing::GameHarness;

constexpr const char* kFirstSession = R"(
advance 1
expect ui Root/TopPanel/Head/bottomGold/txtGold text 0
expect ui Root/TopPanel/Head/levelProgress/txtLevel text "Level 1"
expect ui Root/TopPanel/Head/btnLevel hidden
expect ui Root/BottomPanel/content/btnCar "not pressable"
expect ui Root/BottomPanel/btnWorld hidden

# four laps: the gold shows, the car is affordable, the experience is full
advance 80
expect gold 180
expect ui Root/TopPanel/Head/bottomGold/txtGold text 180
expect ui Root/BottomPanel/content/btnCar pressable
tap Root/BottomPanel/content/btnCar
expect level 0 Car 1
expect ui Root/TopPanel/Head/bottomGold/txtGold text 90
expect ui Root/BottomPanel/content/btnCar "not pressable"

# the level-up, collected plainly, though an advert has loaded for the x3 by now
expect ui Root/TopPanel/Head/btnLevel pressable
tap Root/TopPanel/Head/btnLevel
advance 1
expect window CollectWindow open
expect ui CollectWindow/Root/img/gold/txtGold text +36
expect ui CollectWindow/Root/btnCollect pressable
tap CollectWindow/Root/btnClose
advance 1
expect window CollectWindow closed
expect grade 2
expect gold 126
expect ui Root/TopPanel/Head/levelProgress/txtLevel text "Level 2"
expect ui Root/TopPanel/Head/btnLevel hidden

# the world button comes 30 seconds after the car reaches level 7
set gold 1e9
tap Root/BottomPanel/content/btnCar
tap Root/BottomPanel/content/btnCar
tap Root/BottomPanel/content/btnCar
tap Root/BottomPanel/content/btnCar
tap Root/BottomPanel/content/btnCar
tap Root/BottomPanel/content/btnCar
expect level 0 Car 7
advance 25
expect ui Root/BottomPanel/btnWorld hidden
advance 7
expect ui Root/BottomPanel/btnWorld pressable

# level 50 opens world 1 and a new road, announced first
set grade 50
advance 1
expect ui UnlockWindow/Root/content/txtDes text "Unlock new roads!"
tap UnlockWindow/Root/btnSure
advance 1
expect window UnlockWindow closed

# the map: buy world 1, take the first visit's gift, then go back to world 0
tap Root/BottomPanel/btnWorld
advance 1
expect window StationWindow open
expect ui StationWindow/Root/SR/content/btnStation1/unlock/txtCost text $10.0K
tap StationWindow/Root/SR/content/btnStation1/unlock/btnUnlock
advance 1
expect world 1
expect state 1 InUse
expect window StationWindow closed
expect ui WorldTipWindow/Root/img/gold/txtGold text 10.0K
tap WorldTipWindow/Root/btnSure
advance 1
expect window WorldTipWindow closed
expect ui Root/BottomPanel/content/btnCar/txtValue text x1
expect ui Root/BottomPanel/content/btnCar/txtUpgrade/txtCost text $99.0K
tap Root/BottomPanel/btnWorld
advance 1
expect ui StationWindow/Root/SR/content/btnStation0 pressable
tap StationWindow/Root/SR/content/btnStation0
advance 1
expect world 0
expect state 1 Unlock
expect window StationWindow closed
expect window WorldTipWindow closed
expect ui Root/BottomPanel/content/btnCar/txtValue text x8
)";

TEST(NewPlayerScript, TheFirstSessionIsPlayedWithTheMouseAlone) {
  GameHarness h;
  const testing::ScriptRun r = testing::RunConsole(h, kFirstSession);
  EXPECT_EQ(r.code, 0) << r.Failures();
}

}  // namespace
}  // namespace lapyard
