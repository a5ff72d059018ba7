#pragma once

#include "engine/ui/RectPart.h"

namespace engine {

// Clips drawing and taps of everything below it to its rectangle (its own visual element
// is not clipped by it). A turned clip clips to its upright bounds.
class RectClip : public RectPart {
 public:
  RectClip() : RectPart(Slot::Clip) {}
};

}  // namespace engine
