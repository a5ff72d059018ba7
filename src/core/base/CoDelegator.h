#pragma once
// Runs timed routines for objects that are not scene components (managers, records).
// It lives on the start-up object; the routines themselves are advanced by the engine's
// main runner once per frame.

#include <string_view>

#include "core/base/SceneSingleton.h"
#include "engine/routine/Routine.h"

namespace lapyard {

class CoDelegator : public SceneSingleton<CoDelegator> {
 public:
  static constexpr std::string_view kTypeName = "CoDelegator";

  // Runs at once up to the routine's first wait.
  engine::RoutineHandle StartRoutine(engine::Routine routine, std::string_view name = {}, const void* owner = nullptr) {
    return engine::Routines::Main().Start(std::move(routine), name, owner);
  }
  void StopRoutine(engine::RoutineHandle handle) { engine::Routines::Main().Stop(handle); }
  void StopRoutine(std::string_view name) { engine::Routines::Main().StopByName(name); }
  void StopRoutines(const void* owner) { engine::Routines::Main().StopByOwner(owner); }
  bool IsRunning(engine::RoutineHandle handle) const { return engine::Routines::Main().IsRunning(handle); }
};

}  // namespace lapyard
