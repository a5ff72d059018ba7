#pragma once
// Places boxes in one picture on shelves, tallest first, with clear texels between them
// so that filtering and the smaller mip levels never mix neighbours.

#include <vector>

namespace engine {

struct PackBox {
  int width = 0, height = 0;  // texels
};

struct PackPlace {
  int x = 0, y = 0;  // top-left texel of the box
};

struct PackResult {
  int width = 0, height = 0;  // the picture's size
  std::vector<PackPlace> places;  // one per box, in the boxes' order
};

inline constexpr int kPackGap = 4;

// Shelves no wider than maxWidth (a wider box gets a shelf, and the picture its width).
PackResult PackShelves(const std::vector<PackBox>& boxes, int maxWidth);

}  // namespace engine
