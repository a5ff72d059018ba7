#include "engine/render/atlas/AtlasPack.h"

#include <algorithm>
#include <numeric>

namespace engine {

PackResult PackShelves(const std::vector<PackBox>& boxes, int maxWidth) {
  PackResult out;
  out.places.resize(boxes.size());
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Equal heights keep their given order, so the same atlas packs the same way every time.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].height > boxes[b].height; });
  int x = kPackGap, y = kPackGap, shelf = 0;
  for (size_t i : order) {
    const PackBox& b = boxes[i];
    if (x > kPackGap && x + b.width + kPackGap > maxWidth) {
      y += shelf + kPackGap;
      x = kPackGap;
      shelf = 0;
    }
    out.places[i] = {x, y};
    x += b.width + kPackGap;
    shelf = std::max(shelf, b.height);
    out.width = std::max(out.width, x);
  }
  out.height = y + shelf + kPackGap;
  // Whole groups of four texels keep every mip level aligned.
  out.width = (std::max(out.width, kPackGap * 2) + 3) / 4 * 4;
  out.height = (out.height + 3) / 4 * 4;
  return out;
}

}  // namespace engine
