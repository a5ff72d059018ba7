/*
 * Runs a game frame by frame in a forked child, whose exit code tells the parent how it went.
 * Start comes first, then Play and the clicks move the game on, and ShootWindow saves the screen.
 * The parent counts pixels in the saved files.
 */
#include "window/ShotHarness.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "core/save/LocalSave.h"
#include "engine/base/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Launch.h"
#include "ui/WindowMgr.h"

namespace lapyard::shot {

std::filesystem::path Folder(const test::TempDir& temp) {
  const char* keep = std::getenv("LAPYARD_SHOT_DIR");
  return keep && *keep ? std::filesystem::path(keep) : temp.Path();
}

int ShootInChild(const std::function<int()>& shoot) {
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return -1;
  }
  // _exit skips the static destructors and exit handlers copied from the parent. Only the low 8
  // bits get through, so codes must stay within 0 to 255.
  if (child == 0) _exit(shoot());
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "waitpid failed";
    return -1;
  }
  if (!WIFEXITED(status)) {
    ADD_FAILURE() << "the child did not exit by itself (status " << status << ")";
    return -1;
  }
  return WEXITSTATUS(status);
}

ShotGame::Store::Store() {
  prefs.SetInt("TeachCar", 1);
  LocalSave::UseStore(&prefs);
}
// store_ is declared before game, so this runs after the game is gone and before prefs dies.
ShotGame::Store::~Store() { LocalSave::UseStore(nullptr); }

bool Start(Game& game) {
  for (int i = 0; i < 600 && !game.launch().started(); ++i) game.Frame();
  return game.launch().started();
}

void Play(Game& game, double seconds) {
  const double end = engine::Time().time + seconds;
  // If game time stands still, this gives up after 2000 frames without telling the caller.
  for (int i = 0; i < 2000 && engine::Time().time < end; ++i) game.Frame();
}

void Click(Game& game, const engine::GameObject& o) {
  game.ui().Layout();
  const glm::vec2 px =
      game.ui().CanvasToScreen(engine::RectTransform::Of(o)->CanvasBounds().center()) + game.areaOrigin();
  for (auto kind : {engine::PointerEvent::Kind::Down, engine::PointerEvent::Kind::Up}) {
    game.runtime().onPointer(engine::PointerEvent{kind, px.x, px.y, 0});
    game.Frame();
  }
}

int ShootWindow(Game& game, engine::SdlBackend& backend, std::string_view window, const std::filesystem::path& file) {
  Play(game, 1.2);
  if (!WindowMgr::Instance().IsOpen(window)) return kShotNotOpen;
  return backend.SaveScreenshot(file) ? 0 : kShotNoPicture;
}

void ClickButton(std::string_view window, std::string_view path) {
  BaseWindow* w = WindowMgr::Instance().GetWindow(window);
  engine::GameObject* o = w ? w->gameObject().Find(path) : nullptr;
  // Skips the pointer's routing, so a covered button is clicked too; a missing one is passed over
  // silently.
  if (engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr) b->Click();
}

int CountPixels(const PngImage& img, int x0, int y0, int x1, int y1, bool (*test)(const Rgb&)) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    // A passing pixel adds 1; an empty or reversed box gives 0.
    for (int x = x0; x < x1; ++x) n += test(img.At(x, y));
  }
  return n;
}

}  // namespace lapyard::shot
