/*
 * Sizes and positions the children of a node as a row, a column or a grid. ContentSize measures
 * the padded block, and Arrange aligns that block in the node and hands each child's offset to
 * Place, which writes it into the child's anchors, size and position. A parent group asks a nested
 * fitting group for its ContentSize through ChildSize, so sizes are worked out from the innermost
 * group outwards. Destroyed and inactive children are skipped in measuring and placing alike,
 * which keeps the two in agreement.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Laid(const RectTransform* child) { return !child->destroyed() && child->gameObject().activeSelf(); }

}  // namespace

glm::vec2 LayoutGroup::ChildSize(RectTransform& child) {
  // With both anchors at one point sizeDelta is the size itself; stretched anchors make it depend
  // on the parent, hence CurrentSize.
  glm::vec2 size = child.anchorMin() == child.anchorMax() ? child.sizeDelta() : child.CurrentSize();
  if (auto* group = child.Part<LayoutGroup>(Slot::Layout); group && (group->fitWidth || group->fitHeight)) {
    const glm::vec2 content = group->ContentSize(size);
    if (group->fitWidth) size.x = content.x;
    if (group->fitHeight) size.y = content.y;
  }
  return size;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
  const UiRect& own = rect().rect();
  const glm::vec2 corner{own.min.x + padding.left, own.max.y - padding.top};  // inner upper-left
  const glm::vec2 anchor{0.0f, 1.0f};
  const glm::vec2 p = child.pivot();
  // The anchor point is the node's upper-left corner; the pivot sits inside the child's box.
  const glm::vec2 ownCorner{own.min.x, own.max.y};
  child.anchorMin_ = anchor;
  child.anchorMax_ = anchor;
  child.sizeDelta_ = size;
  // With padding left 10 and top 20, topLeft (0, 50), size 100 x 40 and a centred pivot, this
  // gives (10 + 50, -20 - 70) = (60, -90).
  child.anchoredPosition_ = corner - ownCorner + glm::vec2(topLeft.x + p.x * size.x, -(topLeft.y + (1.0f - p.y) * size.y));
}

// The node's own size is ignored because a row or column never wraps.
glm::vec2 LinearLayout::ContentSize(glm::vec2) {
  const int axis = vertical_ ? 1 : 0, cross = 1 - axis;
  float along = 0, across = 0;
  int n = 0;
  for (RectTransform* child : rect().Children()) {
    if (!Laid(child)) continue;
    const glm::vec2 s = ChildSize(*child);
    along += s[axis];
    across = std::max(across, s[cross]);
    ++n;
  }
  if (n > 1) along += spacing * static_cast<float>(n - 1);
  glm::vec2 out;
  out[axis] = along;
  out[cross] = across;
  return out + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayout::Arrange() {
  RectTransform& self = rect();
  const glm::vec2 inner = Inner(self.rect().size());
  const int axis = vertical_ ? 1 : 0, cross = 1 - axis;
  // Fractions of the free space before the block: x from the left, y from the top.
  const glm::vec2 lead{AlignX(childAlignment), 1.0f - AlignY(childAlignment)};
  float total = 0;
  int n = 0;
  for (RectTransform* child : self.Children()) {
    if (!Laid(child)) continue;
    total += ChildSize(*child)[axis];
    ++n;
  }
  if (n == 0) return;
  total += spacing * static_cast<float>(n - 1);
  // Three children of 80 with spacing 10 total 260; in an inner length of 300 with a lead of 0.5
  // the first starts at 20. A block longer than the node makes this negative, so it spills over
  // the edge.
  float at = (inner[axis] - total) * lead[axis];
  for (RectTransform* child : self.Children()) {
    if (!Laid(child)) continue;
    glm::vec2 size = ChildSize(*child);
    if (controlChildSize) size[cross] = inner[cross];
    glm::vec2 topLeft;
    topLeft[axis] = at;
    topLeft[cross] = (inner[cross] - size[cross]) * lead[cross];
    Place(*child, topLeft, size);
    at += size[axis] + spacing;
  }
}

int GridLayout::ColumnsFor(float ownWidth, int count) const {
  if (columns > 0) return columns;
  const float inner = ownWidth - padding.left - padding.right;
  const float step = cellSize.x + spacing.x;
  // n columns need n cells and n - 1 gaps, so one extra gap makes the division exact: inner 320,
  // cells of 100 and spacing 10 give 330 / 110 = 3. The small addend keeps float rounding from
  // losing a column that just fits.
  int fit = step > 0 ? static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f)) : count;
  return std::max(1, fit);
}

glm::vec2 GridLayout::ContentSize(glm::vec2 ownSize) {
  int n = 0;
  for (RectTransform* child : rect().Children()) n += Laid(child) ? 1 : 0;
  // Capped at the child count so the block is as wide as the cells in use, and at least 1 so the
  // divisions by cols stay valid.
  const int cols = std::min(ColumnsFor(ownSize.x, n), std::max(n, 1));
  // Rounds up: 7 children in 3 columns take 9 / 3 = 3 rows.
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  const int usedCols = n == 0 ? 0 : cols;
  glm::vec2 block{cellSize.x * static_cast<float>(usedCols) + spacing.x * static_cast<float>(std::max(usedCols - 1, 0)),
                  cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(std::max(rows - 1, 0))};
  return block + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayout::Arrange() {
  RectTransform& self = rect();
  const glm::vec2 own = self.rect().size();
  const glm::vec2 inner = Inner(own);
  const glm::vec2 content = ContentSize(own);
  const glm::vec2 block = content - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const glm::vec2 start = (inner - block) * glm::vec2(AlignX(childAlignment), 1.0f - AlignY(childAlignment));
  int n = 0;
  for (RectTransform* child : self.Children()) n += Laid(child) ? 1 : 0;
  // Must match the count in ContentSize, or start would align a block of another shape.
  const int cols = std::min(ColumnsFor(own.x, n), std::max(n, 1));
  int i = 0;
  for (RectTransform* child : self.Children()) {
    if (!Laid(child)) continue;
    const int col = i % cols, row = i / cols;
    // The cell size replaces the child's own; child 4 in 3 columns lands in column 1, row 1.
    Place(*child, start + glm::vec2(static_cast<float>(col) * (cellSize.x + spacing.x),
                                    static_cast<float>(row) * (cellSize.y + spacing.y)),
          cellSize);
    ++i;
  }
}

}  // namespace engine
