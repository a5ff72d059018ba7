// An advert in a real window: the level-up's x3 asks for one, the advert covers the whole
// window with its clip and countdown, its close comes up after two seconds and a tap on it
// skips the advert, leaving the reward window as it was. The music holds on the sound device
// while the advert plays. Set LAPYARD_SHOT_DIR to keep the pictures. The game runs in a
// child process, so its singletons leave the other window tests alone.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "app/Game.h"
#include "app/TextFonts.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "economy/GradeMgr.h"
#include "engine/backend/sdl/SdlAudioPlayer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/ui/RectTransform.h"
#include "game/Launch.h"
#include "services/SimAdNetwork.h"
#include "ui/AdOverlay.h"
#include "ui/CollectWindow.h"
#include "ui/WindowMgr.h"
#include "window/ShotHarness.h"

namespace lapyard {
namespace {

using namespace shot;

enum Outcome {
  kShot = 0,
  kNoWindow = 10,
  kNoStart,
  kNoReward,
  kNoAdvert,
  kNoPicture,
  kMusicPlayedOn,
  kNoClose,
  kNotSkipped,
  kMusicHeld,
};

int ShootTheAdvert(const std::filesystem::path& dir) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  engine::SdlAudioPlayer audio;
  if (!audio.Open()) return kNoWindow;
  engine::Audio::SetCurrent(&audio);
  engine::MemoryPrefStore store;
  store.SetInt("TeachCar", 1);  // no tutorial hand over the pictures
  LocalSave::UseStore(&store);
  TextFonts text;
  text.Install();
  Game game(backend);
  if (!shot::Start(game)) return kNoStart;
  SimAdNetwork::Instance().SetMode(AdMode::Ready);
  Play(game, 0.5);

  GradeMgr::Instance().SetCurExp(GradeMgr::Instance().MaxExp());
  Send::SendMsg(SendType::OpenLevelCollect);
  Play(game, 1.6);
  CollectWindow* w = CollectWindow::Instance();
  if (!w || !WindowMgr::Instance().IsOpen("CollectWindow") || !w->adReady()) return kNoReward;
  if (!backend.SaveScreenshot(dir / "Before.png")) return kNoPicture;
  Click(game, *w->gameObject().Find("Root/btnCollect"));
  Play(game, 0.8);
  AdOverlay* overlay = AdOverlay::Instance();
  if (!overlay || !overlay->shown()) return kNoAdvert;
  if (Mix_PausedMusic() != 1) return kMusicPlayedOn;
  if (!backend.SaveScreenshot(dir / "Advert.png")) return kNoPicture;
  Play(game, 1.6);
  if (!overlay->closeShown()) return kNoClose;
  if (!backend.SaveScreenshot(dir / "AdvertClose.png")) return kNoPicture;
  Click(game, *overlay->gameObject().Find("Screen/btnClose"));
  Play(game, 0.3);
  if (overlay->shown() || !WindowMgr::Instance().IsOpen("CollectWindow") || GradeMgr::Instance().CurGrade() != 1) {
    return kNotSkipped;
  }
  if (Mix_PausedMusic() != 0 || Mix_PlayingMusic() != 1) return kMusicHeld;
  if (!backend.SaveScreenshot(dir / "Skipped.png")) return kNoPicture;
  engine::Audio::SetCurrent(nullptr);
  LocalSave::UseStore(nullptr);
  return kShot;
}

// The advert's own dark frame around its clip.
bool Frame(const Rgb& c) { return c[0] < 30 && c[1] < 35 && c[2] > 20 && c[2] < 50; }
bool Light(const Rgb& c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }

TEST(AdOverlayShot, TheAdvertCoversTheWindowAndItsCloseSkipsIt) {
  lapyard::test::TempDir temp;
  const std::filesystem::path dir = shot::Folder(temp);
  ASSERT_EQ(shot::ShootInChild([&] { return ShootTheAdvert(dir); }), kShot)
      << "10 no window, 11 no start, 12 no ready x3, 13 no advert, 14 no picture, "
         "15 the music played on, 16 no close, 17 not skipped, 18 the music held";
  PngImage before, advert, close, skipped;
  ASSERT_TRUE(before.Load(dir / "Before.png"));
  ASSERT_TRUE(advert.Load(dir / "Advert.png"));
  ASSERT_TRUE(close.Load(dir / "AdvertClose.png"));
  ASSERT_TRUE(skipped.Load(dir / "Skipped.png"));

  // The reward window's face is gone under the advert and back after it.
  EXPECT_GT(Count(before, -280, 0, 280, 200, PanelFace), 20000);
  EXPECT_LT(Count(advert, -280, 0, 280, 200, PanelFace), 2000) << "the window under the advert";
  EXPECT_GT(Count(skipped, -280, 0, 280, 200, PanelFace), 20000) << "the window as it was";
  // The advert's frame runs down both sides of the whole height, the word and the
  // countdown are light on it.
  EXPECT_GT(Count(advert, -375, -600, -360, 500, Frame), 12000) << "the left edge of the frame";
  EXPECT_GT(Count(advert, 360, -600, 375, 500, Frame), 12000) << "the right edge of the frame";
  EXPECT_GT(Count(advert, -300, 390, 300, 470, Light), 1500) << "\"Advertisement\"";
  EXPECT_GT(Count(advert, -350, 560, -200, 640, Light), 150) << "the seconds left";
  // No close for the first two seconds, then its red at the top right.
  EXPECT_LT(Count(advert, 260, 540, 360, 650, CloseRed), 100);
  EXPECT_GT(Count(close, 260, 540, 360, 650, CloseRed), 1000) << "the close";
}

}  // namespace
}  // namespace lapyard
