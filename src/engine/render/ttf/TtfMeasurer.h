#pragma once
// Widths of label lines from the very fonts the lines are drawn with. Lines are shaped at
// the font system's measuring size and scaled, so the breaks do not move when the window
// is resized. Widths are remembered by text, so laying out a label that shows the same
// texts again shapes nothing and allocates nothing.

#include <array>
#include <string>

#include "engine/render/ttf/FontSystem.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

class TtfMeasurer final : public TextMeasurer {
 public:
  explicit TtfMeasurer(FontSystem& fonts) : fonts_(fonts) { scratch_.reserve(256); }

  float Width(std::string_view utf8, FontId font, float size) const override;
  float LineHeight(FontId font, float size) const override;

  // Lines shaped so far (remembered widths do not count).
  size_t shaped() const { return shaped_; }

 private:
  struct Slot {
    uint64_t key = 0;
    uint32_t used = 0;  // when it was last asked for, to choose what a new width replaces
    float perEm = 0;
  };
  // Sets of a few slots, so that two lines of one screen that hash alike do not keep
  // pushing each other out.
  static constexpr size_t kWays = 8, kSets = 256;

  FontSystem& fonts_;
  mutable std::array<Slot, kWays * kSets> widths_{};
  mutable uint32_t clock_ = 0;
  mutable std::string scratch_;
  mutable size_t shaped_ = 0;
};

}  // namespace engine
