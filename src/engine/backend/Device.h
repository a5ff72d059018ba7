#pragma once
// The backend the game runs on, for code that sets device options (frame rate, render
// resolution) or reads the display. The app sets it once before the game starts.

#include "engine/backend/Backend.h"

namespace engine {

class Device {
 public:
  static void Set(Backend* backend) { current_ = backend; }
  // Null until the app has set a backend.
  static Backend* Current() { return current_; }

 private:
  static inline Backend* current_ = nullptr;
};

}  // namespace engine
