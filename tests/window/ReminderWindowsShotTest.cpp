// The rating prompt and the developer window as they are drawn in a real window: each
// opened over the station the way the game opens it (the prompt by the level-up to 3, the
// developer window by F12), and its picture checked for the panel,
// its text and its buttons where the template puts them. Set LAPYARD_SHOT_DIR to keep the
// pictures. The game runs in a child process, so its singletons leave the other window
// tests alone.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/save/LocalSave.h"
#include "economy/GradeMgr.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome { kShot = 0, kNoWindow = 10, kNoStart, kNotOpen = kShotNotOpen, kNoPicture = kShotNoPicture };

int ShootTheWindows(const std::filesystem::path& dir) {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);  // no tutorial hand over the pictures
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  Play(game, 0.5);
  // The prompt comes with the level-up to 3.
  GradeMgr::Instance().SetCurGrade(2);
  GradeMgr::Instance().SetCurGrade(3);
  int r = ShootWindow(game, backend, "RateWindow", dir / "RateWindow.png");
  if (r != kShot) return r;
  ClickButton("RateWindow", "Root/btnClose");
  Play(game, 0.5);
  // F12 in the window, through the window's own event queue.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F12;
  SDL_PushEvent(&key);
  r = ShootWindow(game, backend, "CheatWindow", dir / "CheatWindow.png");
  LocalSave::UseStore(nullptr);
  return r;
}

TEST(ReminderWindowsShot, TheRatingPromptAndTheDeveloperWindowDrawWhereTheirTemplatesPutThem) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheWindows(dir); }), kShot)
      << "10 no window, 11 no start, 12 a window did not open, 13 no picture";
  PngImage rate, cheat;
  ASSERT_TRUE(rate.Load(dir / "RateWindow.png"));
  ASSERT_TRUE(cheat.Load(dir / "CheatWindow.png"));
  // The prompt: five stars under the banner, the question, the green rate button and the
  // red close at the panel's corner.
  EXPECT_GT(Count(rate, -200, 125, 200, 175, Gold), 2000) << "the stars";
  EXPECT_GT(Count(rate, -200, -15, 200, 15, Dark), 300) << "the question";
  EXPECT_GT(Count(rate, -110, -180, 110, -125, Green), 6000) << "the rate button";
  EXPECT_GT(Count(rate, 245, 235, 300, 290, CloseRed), 500) << "the close button";
  // The developer window: its caption of the balances at the top, a column of buttons down
  // to the red clean start at the bottom.
  EXPECT_GT(Count(cheat, -150, 378, 150, 402, Dark), 200) << "the caption";
  EXPECT_GT(Count(cheat, -200, 150, 200, 200, Green), 8000) << "the diamond button";
  EXPECT_GT(Count(cheat, -200, -420, 200, -375, CloseRed), 8000) << "the clear button";
}

}  // namespace
}  // namespace lapyard
