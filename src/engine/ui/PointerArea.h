/*
 * Forwards pointer events to listener lists, so code can react to them without deriving its own
 * PointerTarget.
 */
#pragma once

#include "engine/ui/Listeners.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

// A plain receiver of every pointer event, with listeners for each (a full-screen input
// catcher, a drag area).
class PointerArea : public PointerTarget {
 public:
  // Initial drag and scroll are left out of the mask, so this component does not claim them and
  // they can reach a parent that does.
  PointerArea()
      : PointerTarget(kPointerDown | kPointerUp | kPointerClick | kPointerBeginDrag | kPointerDrag | kPointerEndDrag |
                      kPointerEnter | kPointerExit) {}

  // Listeners get the same PointerData by reference, valid for the call; one that keeps it must
  // copy.
  Listeners<const PointerData&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onEnter, onExit;

  void OnPointerDown(const PointerData& d) override { onDown.Invoke(d); }
  void OnPointerUp(const PointerData& d) override { onUp.Invoke(d); }
  void OnPointerClick(const PointerData& d) override { onClick.Invoke(d); }
  void OnBeginDrag(const PointerData& d) override { onBeginDrag.Invoke(d); }
  void OnDrag(const PointerData& d) override { onDrag.Invoke(d); }
  void OnEndDrag(const PointerData& d) override { onEndDrag.Invoke(d); }
  void OnPointerEnter(const PointerData& d) override { onEnter.Invoke(d); }
  void OnPointerExit(const PointerData& d) override { onExit.Invoke(d); }
};

}  // namespace engine
