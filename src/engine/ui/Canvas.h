#pragma once

#include "engine/ui/RectPart.h"

namespace engine {

class UiSystem;

// A canvas layer: the root of a UI tree (added to a UiSystem), or, inside one, a subtree
// drawn and hit in the order of its sort order (higher on top; equal orders keep the tree's
// order). Nodes inside a layer draw in tree order: later siblings on top.
class Canvas : public RectPart {
 public:
  Canvas() : RectPart(Slot::Canvas) {}
  ~Canvas() override;

  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }
  // The system this is a root canvas of, or null (a layer inside a tree, or not added).
  UiSystem* system() const { return system_; }

 private:
  friend class UiSystem;
  int sortOrder_ = 0;
  UiSystem* system_ = nullptr;  // the system this is a root canvas of
};

}  // namespace engine
