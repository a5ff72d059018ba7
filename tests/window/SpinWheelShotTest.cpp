// The lucky wheel and the sign-in page as a player sees them in a real window: the wheel's
// six coloured slices with their prizes, the wheel turned part-way a moment after a spin,
// the result window once it stops, and the settings window's sign-in page with its days
// and its collect buttons. Set LAPYARD_SHOT_DIR to keep the pictures. The game runs in a
// child process, so its singletons leave the other window tests alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "boosters/SpinMgr.h"
#include "core/save/LocalSave.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "game/Launch.h"
#include "ui/SpinWindow.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotOpen, kNoPicture, kNotTurning };

int ShootTheWheel(const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);  // no tutorial hand over the pictures
  store.SetInt("TeachSkin", 1);  // the sign-in comes with the skins' step
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  Play(game, 0.5);
  WindowMgr& windows = WindowMgr::Instance();
  windows.OpenWindow<SpinWindow>();
  Play(game, 1.2);
  if (!windows.IsOpen("SpinWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "SpinWindow.png")) return kNoPicture;
  // The free first spin, as its button asks for it; a picture half-way through the turn.
  SpinWindow::Instance()->gameObject().FindComponent<engine::Button>("Root/btnPay/btnDiamond")->Click();
  Play(game, 1.4);
  if (!SpinWindow::Instance()->isSpin()) return kNotTurning;
  if (!backend.SaveScreenshot(dir / "SpinTurning.png")) return kNoPicture;
  Play(game, 2.8);
  if (!windows.IsOpen("SpinTipWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "SpinTipWindow.png")) return kNoPicture;
  windows.CloseWindow("SpinTipWindow");
  windows.CloseWindow("SpinWindow");
  Play(game, 0.6);
  windows.OpenWindow("SettingWindow");
  Play(game, 1.2);
  if (!windows.IsOpen("SettingWindow")) return kNotOpen;
  if (!backend.SaveScreenshot(dir / "SignPage.png")) return kNoPicture;
  LocalSave::UseStore(nullptr);
  return kShot;
}

bool Red(const Rgb& c) { return c[0] > 200 && c[1] < 130 && c[2] < 120; }
bool Blue(const Rgb& c) { return c[2] > 200 && c[0] < 130 && c[1] > 120 && c[1] < 215; }
bool Purple(const Rgb& c) { return c[0] > 120 && c[0] < 210 && c[1] < 160 && c[2] > 200; }
bool Orange(const Rgb& c) { return c[0] > 220 && c[1] > 100 && c[1] < 200 && c[2] < 90; }

TEST(SpinWheelShot, TheWheelShowsItsSlicesTurnsToItsResultAndTheSignPageShowsItsDays) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheWheel(dir); }), kShot)
      << "10 no window, 11 no start, 12 a window did not open, 13 no picture, "
         "14 the wheel did not turn";
  PngImage wheel, turning, tip, sign;
  ASSERT_TRUE(wheel.Load(dir / "SpinWindow.png"));
  ASSERT_TRUE(turning.Load(dir / "SpinTurning.png"));
  ASSERT_TRUE(tip.Load(dir / "SpinTipWindow.png"));
  ASSERT_TRUE(sign.Load(dir / "SignPage.png"));

  // The wheel stands 110 units above the window's centre (the panel's 20 and its own 90),
  // 500 across: slice 0 (red) at the top, slice 1 (blue) to its right, slice 4 (purple)
  // to the lower left.
  constexpr float cy = 110;
  EXPECT_GT(Count(wheel, -40, cy + 150, 40, cy + 230, Red), 1500) << "slice 0 at the top";
  EXPECT_GT(Count(wheel, 120, cy + 40, 200, cy + 120, Blue), 1500) << "slice 1 to the right";
  EXPECT_GT(Count(wheel, -200, cy - 120, -120, cy - 40, Purple), 1500) << "slice 4 to the lower left";
  EXPECT_GT(Count(wheel, -40, cy - 230, 40, cy - 150, Orange) + Count(wheel, -40, cy - 230, 40, cy - 150, Green), 0);
  // Half-way through the turn the top is another slice's.
  EXPECT_LT(Count(turning, -40, cy + 150, 40, cy + 230, Red), Count(wheel, -40, cy + 150, 40, cy + 230, Red) / 2)
      << "the wheel has turned";
  // The first free spin lands on gold, slice 0: the wheel has come back round to it, and
  // the result window's panel covers the wheel's middle.
  EXPECT_GT(Count(tip, -200, 0, 200, 200, PanelFace), 20000) << "the result window";
  // The sign-in page: the orange plate of the day to sign, the others yellow, and the
  // green collect.
  EXPECT_GT(Count(sign, -280, 100, 280, 420, Orange), 3000) << "the days";
  EXPECT_GT(Count(sign, -260, -280, 0, -170, Green), 2500) << "the collect button";
}

}  // namespace
}  // namespace lapyard
