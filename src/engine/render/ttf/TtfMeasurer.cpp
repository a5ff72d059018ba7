/*
 * Looks a line's width up in one set of a hash table of widths per em. A miss shapes the line and
 * overwrites the slot of that set used longest ago.
 */
#include "engine/render/ttf/TtfMeasurer.h"

#include "engine/render/ttf/TextKey.h"

namespace engine {

float TtfMeasurer::Width(std::string_view utf8, FontId, float size) const {
  if (utf8.empty() || !fonts_.open()) return 0;
  // Zero marks an empty slot.
  const uint64_t key = HashMix(HashBytes(utf8), fonts_.setupKey()) | 1u;
  // Bits 8 to 15 choose the set: key 0x12345 gives 35, so slots 280 to 287.
  Slot* set = &widths_[(key >> 8) % kSets * kWays];
  Slot* oldest = set;
  for (Slot* s = set; s != set + kWays; ++s) {
    if (s->key == key) {
      s->used = ++clock_;
      return s->perEm * size;
    }
    if (s->used < oldest->used) oldest = s;
  }
  scratch_.assign(utf8);
  int w = 0, h = 0;
  if (!fonts_.Measure(fonts_.EntryFor(utf8), scratch_.c_str(), w, h)) w = 0;
  ++shaped_;
  *oldest = {key, ++clock_, static_cast<float>(w) / static_cast<float>(FontSystem::kMeasureSize)};
  return oldest->perEm * size;
}

float TtfMeasurer::LineHeight(FontId, float size) const { return fonts_.lineHeightPerEm() * size; }

}  // namespace engine
