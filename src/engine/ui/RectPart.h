#pragma once
// Base of the UI components the layout pass must find on a node without searching: the
// visual element (one per node), the opacity group, the clip, the layout group and the
// canvas. Each links itself to its node's RectTransform (adding one when missing) on Awake
// or on first use, whichever comes first; the link is undone by whichever of the two is
// freed first.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class RectPart : public Component {
 public:
  enum class Slot : uint8_t { Graphic, Group, Clip, Layout, Canvas };
  static constexpr int kSlotCount = 5;

  // The node's rectangle; added to the object when it has none.
  RectTransform& rect();
  Slot slot() const { return slot_; }

 protected:
  explicit RectPart(Slot slot) : slot_(slot) {}
  ~RectPart() override;
  // Subclasses that override Awake call this first.
  void Awake() override { rect(); }

 private:
  friend class RectTransform;
  RectTransform* rt_ = nullptr;
  Slot slot_;
};

}  // namespace engine
