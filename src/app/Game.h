#pragma once
// The game on a backend: boots the start-up object and wires it into the frame loop. The
// program and the scenario tests run the very same thing.

#include <filesystem>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/Runtime.h"
#include "engine/render/atlas/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"

namespace lapyard {

class Launch;

struct GameConfig {
  std::filesystem::path profileDir;  // the player's profile folder (tuning.json is read there)
  std::filesystem::path tuningFile;  // --tuning FILE
};

class Game {
 public:
  explicit Game(engine::Backend& backend, const GameConfig& config = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // One frame; false once the game has quit.
  bool Frame();
  // Frames until `seconds` of game time have passed at the backend's step, or it quits.
  void RunSeconds(double seconds);
  // Quit as a closed window does: the game saves at the next frame.
  void Quit() { runtime_.PostAppEvent(engine::AppEvent::Quit); }

  engine::Runtime& runtime() { return runtime_; }
  Launch& launch() { return launch_; }
  // The game's UI: its pointer routing, layout and the draw list for the renderer.
  engine::UiSystem& ui() { return ui_; }
  // Where the game's area starts on the backend's screen: UI screen points plus this are
  // the pointer positions the backend reports.
  glm::vec2 areaOrigin() const { return {static_cast<float>(areaX_), static_cast<float>(areaY_)}; }

  // The pointer events no UI element took. The station hears its taps through the main
  // window's full-screen catcher (CtrlDown, CtrlUp, CtrlDrag), so nothing arrives here
  // while that window is open; with it closed the station takes no taps.
  std::function<void(const engine::PointerEvent&)> onStationPointer;

 private:
  void FitUi();
  void TakeKeys();
  void ViewFrame(engine::FrameView& view);

  engine::Backend& backend_;
  engine::Runtime runtime_;
  // Before the UI: the windows' images resolve their sprites as they are built.
  engine::SpriteAtlases sprites_;
  engine::UiSystem ui_;
  // The top-left corner of the game's area on the backend's screen, in pixels.
  int areaX_ = 0, areaY_ = 0;
  Launch& launch_;
  std::vector<int32_t> keys_;  // the window's key presses of this frame
};

}  // namespace lapyard
