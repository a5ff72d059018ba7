#pragma once
// Layout groups place the active children of their node, every layout: a column, a row or
// a grid, inside the padding, with spacing between the children and the whole block
// aligned in the node by the child alignment. A group placing a child pins the child's
// anchors to the group's upper-left corner and overwrites its anchored position (and its
// size where the group decides it). With fit on an axis the group's own size follows its
// content on that axis (a scroll list's content growing with its rows).

#include <glm/glm.hpp>

#include "engine/ui/RectPart.h"
#include "engine/ui/UiMath.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public RectPart {
 public:
  Padding padding;
  Align childAlignment = Align::UpperLeft;
  bool fitWidth = false;
  bool fitHeight = false;

  // Padding around the active children as they would be placed inside a node of this size.
  virtual glm::vec2 ContentSize(glm::vec2 ownSize) = 0;
  // Places the active children inside the node's rectangle of this layout.
  virtual void Arrange() = 0;

 protected:
  LayoutGroup() : RectPart(Slot::Layout) {}

  // The size a child asks for: what its own fitting group wants, else its own size.
  static glm::vec2 ChildSize(RectTransform& child);
  // topLeft: offset of the child's upper-left corner from the inner upper-left corner of the
  // node, y counting down.
  void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
  glm::vec2 Inner(glm::vec2 ownSize) const {
    return ownSize - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  }
};

// Children one under another (vertical) or side by side (horizontal). With controlChildSize
// the children take the inner width (vertical) or height (horizontal) of the node.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildSize = false;

  glm::vec2 ContentSize(glm::vec2 ownSize) override;
  void Arrange() override;

 protected:
  explicit LinearLayout(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(true) {}
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(false) {}
};

// Cells of one size, filled row by row from the upper left. columns 0: as many as fit the
// inner width (at least one).
class GridLayout : public LayoutGroup {
 public:
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f};
  int columns = 0;

  glm::vec2 ContentSize(glm::vec2 ownSize) override;
  void Arrange() override;
  int ColumnsFor(float ownWidth, int count) const;
};

}  // namespace engine
