/*
 * Plays haptic pulses as game controller rumble. Open starts SDL's controller subsystem and must
 * come before the first Pulse that is to be felt; each Pulse finds an attached controller and
 * sends it the strengths and length from RumbleFor. Pulses that cannot be played are only counted.
 */
#include "engine/backend/sdl/SdlRumble.h"

#include <SDL.h>

#include <string>

#include "engine/base/Log.h"

namespace engine {

RumbleShape RumbleFor(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection: return {0, 0x2000, 12};
    case HapticKind::Success: return {0x3000, 0x6000, 60};
    case HapticKind::Warning: return {0x5000, 0x5000, 90};
    case HapticKind::Failure: return {0x8000, 0x4000, 140};
    case HapticKind::LightImpact: return {0x1800, 0x3000, 20};
    case HapticKind::MediumImpact: return {0x4000, 0x6000, 35};
    case HapticKind::HeavyImpact: return {0x9000, 0x9000, 55};
    case HapticKind::RigidImpact: return {0x2000, 0xA000, 25};
    case HapticKind::SoftImpact: return {0x5000, 0x1000, 45};
  }
  return {0, 0, 0};
}

SdlRumble::~SdlRumble() { Close(); }

bool SdlRumble::Open() {
  if (subsystem_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("no game controllers: haptic pulses are ignored (") + SDL_GetError() + ")");
    return false;
  }
  subsystem_ = true;
  return true;
}

void SdlRumble::Close() {
  if (controller_) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // SDL as a whole ends only once no subsystem is left, so an open window or sound keeps
    // running.
    if (SDL_WasInit(0) == 0) SDL_Quit();
    subsystem_ = false;
  }
}

SDL_GameController* SdlRumble::Controller() {
  if (!subsystem_) return nullptr;
  if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
  // The controller was unplugged since the last pulse; its handle is closed and the search below
  // takes the first one that opens.
  if (controller_) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    if (controller_) {
      const char* name = SDL_GameControllerName(controller_);
      Log::Info(std::string("haptic pulses go to the controller ") + (name ? name : "(unnamed)"));
    }
  }
  return controller_;
}

void SdlRumble::Pulse(HapticKind kind) {
  SDL_GameController* controller = Controller();
  const RumbleShape shape = RumbleFor(kind);
  // The null test comes first, so the rumble call is skipped without a controller. A nonzero
  // result, as from a controller without rumble, counts as ignored too.
  if (!controller || SDL_GameControllerRumble(controller, shape.low, shape.high, shape.ms) != 0) ++ignored_;
}

}  // namespace engine
