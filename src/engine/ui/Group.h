#pragma once
// Group opacity and input for a whole subtree: the alpha multiplies into everything drawn
// below (groups inside groups multiply); with interactable false no button below reacts;
// with blocksInput false taps pass through the subtree to what lies underneath.

#include "engine/ui/RectPart.h"

namespace engine {

class Group : public RectPart {
 public:
  Group() : RectPart(Slot::Group) {}

  float alpha() const { return alpha_; }
  // Clamped to 0..1; NaN counts as 0.
  void SetAlpha(float a) { alpha_ = a > 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksInput() const { return blocksInput_; }
  void SetBlocksInput(bool on) { blocksInput_ = on; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksInput_ = true;
};

}  // namespace engine
