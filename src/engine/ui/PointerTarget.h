#pragma once
// Pointer events of the UI and the components that receive them. The UiSystem finds the
// element under the pointer and hands each event to the nearest object, from that element up
// through its parents, with a live component that receives that kind of event; every such
// component on that object gets it.
//
//   Down, Up      press and release (Up goes to whoever took the Down, wherever it ends)
//   Click         release over the object that took the press, without a drag taken elsewhere
//   InitDrag      at the press, to the object that would take a drag (a list stops gliding)
//   BeginDrag, Drag, EndDrag   once the pointer moved past the drag threshold while pressed
//   Enter, Exit   the pointer came over or left the object or one of its children
//   Scroll        the mouse wheel

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/backend/Backend.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

enum PointerKinds : uint16_t {
  kPointerDown = 1 << 0,
  kPointerUp = 1 << 1,
  kPointerClick = 1 << 2,
  kPointerInitDrag = 1 << 3,
  kPointerBeginDrag = 1 << 4,
  kPointerDrag = 1 << 5,
  kPointerEndDrag = 1 << 6,
  kPointerEnter = 1 << 7,
  kPointerExit = 1 << 8,
  kPointerScroll = 1 << 9,
};

// The pointer as a receiver sees it. Positions are in canvas units (origin bottom-left).
struct PointerData {
  PointerEvent event;            // what the platform reported, in screen pixels
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};         // since the previous event of this press
  glm::vec2 pressPosition{0.0f};
  float wheel = 0;               // notches, positive away from the player
  bool dragging = false;
  GameObject* hit = nullptr;     // the element under the pointer, if any
};

class PointerTarget : public Component {
 public:
  uint16_t handles() const { return handles_; }

  virtual void OnPointerDown(const PointerData&) {}
  virtual void OnPointerUp(const PointerData&) {}
  virtual void OnPointerClick(const PointerData&) {}
  virtual void OnInitDrag(const PointerData&) {}
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  virtual void OnEndDrag(const PointerData&) {}
  virtual void OnPointerEnter(const PointerData&) {}
  virtual void OnPointerExit(const PointerData&) {}
  virtual void OnScroll(const PointerData&) {}

 protected:
  explicit PointerTarget(uint16_t handles) : handles_(handles) {}

 private:
  uint16_t handles_;
};

}  // namespace engine
