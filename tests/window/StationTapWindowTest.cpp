// A mouse click on the station in a real window: from the window's pixels through the UI's
// catcher to the main camera's ray, with bars beside the game when the window is wider
// than a phone. The game runs in a child process, so its singletons leave the other window
// tests alone.

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "economy/TeachMgr.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "game/Launch.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/render/Camera.h"
#include "economy/BottomDataMgr.h"
#include "station/PlayerMgr.h"

namespace lapyard {
namespace {

int g_stationTaps = 0;
void OnStationTap(void*, const MsgArgs&) { ++g_stationTaps; }

void Click(int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

// What the child reports through its exit code.
enum Outcome { kTapped = 0, kNoWindow = 10, kNoStart, kNoBoost, kNoStationTap, kCaughtOnGround, kNoBars };

int TapTheStationInAWideWindow() {
  engine::SdlBackend backend;
  if (!backend.Open(engine::BackendConfig{})) return kNoWindow;
  // Wider than any phone: the game keeps its shape with bars left and right.
  SDL_SetWindowSize(backend.window(), 1000, 1000);
  engine::MemoryPrefStore store;
  LocalSave::UseStore(&store);
  Game game(backend);
  for (int i = 0; i < 600 && !game.launch().started(); ++i) game.Frame();
  if (!game.launch().started()) return kNoStart;
  for (int i = 0; i < 40; ++i) game.Frame();
  TeachInfo& step = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC);
  while (!step.IsEnoguhLevel()) BottomDataMgr::Instance().GetDatas(0).carData->FreeUpgrade();
  Send::RegisterMsg(SendType::OnWaitStationClick, BroadcastCallBack::Function<&OnStationTap>(nullptr));

  const engine::PixelArea area = backend.gameViewport();
  if (area.x <= 0) return kNoBars;
  engine::Camera* camera = engine::Camera::Main();
  // A window pixel of a world point, through the camera's own area.
  auto windowPixel = [&](const glm::vec3& world) {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return glm::ivec2(area.x + static_cast<int>(s.x), area.y + area.height - static_cast<int>(s.y));
  };
  const glm::ivec2 ground = windowPixel({50.0f, 0.0f, 0.0f});
  Click(ground.x, ground.y);
  game.Frame();
  if (PlayerMgr::Instance().ClickTime() != PlayerMgr::CLICK_UP_TIME) return kNoBoost;
  if (g_stationTaps != 0) return kCaughtOnGround;
  const glm::ivec2 shop = windowPixel({78.0f, 8.0f, 26.0f});
  Click(shop.x, shop.y);
  game.Frame();
  if (g_stationTaps != 1) return kNoStationTap;
  LocalSave::UseStore(nullptr);
  return kTapped;
}

TEST(StationTapWindow, AMouseClickOnTheStationReachesItThroughTheCamera) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(TapTheStationInAWideWindow());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kTapped) << "10 no window, 11 no start, 12 no boost, 13 the station missed, "
                                             "14 the ground counted as the station, 15 no bars beside the game";
}

}  // namespace
}  // namespace lapyard
