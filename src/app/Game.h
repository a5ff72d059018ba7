#pragma once
// The game on a backend: boots the start-up object and wires it into the frame loop. The
// program and the scenario tests run the very same thing.

#include <filesystem>

#include "engine/backend/Backend.h"
#include "engine/backend/Runtime.h"

namespace lapyard {

class Launch;

struct GameConfig {
  std::filesystem::path profileDir;  // the player's profile folder (tuning.json is read there)
  std::filesystem::path tuningFile;  // --tuning FILE
};

class Game {
 public:
  explicit Game(engine::Backend& backend, const GameConfig& config = {});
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

 private:
  engine::Backend& backend_;
  engine::Runtime runtime_;
  Launch& launch_;
};

}  // namespace lapyard
