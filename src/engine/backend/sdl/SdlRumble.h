#pragma once
// Haptic pulses as rumble of the first connected game controller. With none connected (or
// one without rumble) a pulse is counted and otherwise ignored.

#include <cstdint>

#include "engine/audio/Haptics.h"

typedef struct _SDL_GameController SDL_GameController;

namespace engine {

struct RumbleShape {
  uint16_t low;   // strength of the low-frequency motor, 0..65535
  uint16_t high;  // strength of the high-frequency motor
  uint32_t ms;
};
RumbleShape RumbleFor(HapticKind kind);

class SdlRumble final : public HapticDevice {
 public:
  SdlRumble() = default;
  ~SdlRumble() override;
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  // False with one log line when game controllers cannot be used at all.
  bool Open();
  void Close();

  void Pulse(HapticKind kind) override;
  long ignored() const { return ignored_; }

 private:
  // The open controller, after looking for a newly connected one when there is none.
  SDL_GameController* Controller();

  bool subsystem_ = false;
  SDL_GameController* controller_ = nullptr;
  long ignored_ = 0;
};

}  // namespace engine
