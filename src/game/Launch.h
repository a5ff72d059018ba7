#pragma once
// The start-up component: device set-up, the start-up routine (tables, every manager's
// Init in its fixed order, then play), the per-frame steps of the managers, and the
// application events that make the managers save.

#include <filesystem>
#include <string_view>

#include "core/base/SceneSingleton.h"
#include "engine/base/AppEvents.h"
#include "engine/routine/Routine.h"

namespace lapyard {

class Launch : public SceneSingleton<Launch> {
 public:
  static constexpr std::string_view kTypeName = "Launch";
  // Seconds of play between two autosaves.
  static constexpr double kAutosaveInterval = 30.0;

  int minResolutionX = 800;  // the smallest render width the resolution scaling goes down to
  int MaxRate = 60;          // upper bound of the target frame rate

  // Where a designer's tuning.json is looked for, and a tuning file given on the command
  // line; set before the first frame. Empty: the defaults stand.
  std::filesystem::path profileDir;
  std::filesystem::path tuningFile;

  // The managers' per-frame steps, in their fixed order; nothing until the game runs.
  void Tick();
  void OnAppEvent(engine::AppEvent e);

  // The start-up routine has run to its end.
  bool started() const { return started_; }
  // The coming quit deletes every saved value instead of saving: the developer's clean
  // start, which the quit's own save would otherwise write back.
  void ClearSaveAtQuit() { clearSaveAtQuit_ = true; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartUp();
  void InitLogic();
  void PostSave(bool focusOut);
  // The managers' quit-save steps, in table order.
  static void QuitSave();
  static void Flush();

  double sinceAutosave_ = 0;
  bool started_ = false;
  bool clearSaveAtQuit_ = false;
};

// Create the start-up object with its Launch component: the game boots from here.
Launch& BootGame();

}  // namespace lapyard
