#pragma once
// Lines of a label: explicit line breaks always, and with wrapping the longest run of words
// that fits the width; a word wider than the whole line (or a text without spaces, as in
// Chinese or Japanese) breaks between code points.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/TextMeasure.h"

namespace engine {

struct TextLine {
  uint32_t begin = 0;  // byte offset in the text
  uint32_t length = 0;
  float width = 0;
};

// maxWidth < 0: no wrapping. Appends to lines (cleared first).
void BreakLines(std::string_view text, float maxWidth, const TextMeasurer& measurer, FontId font, float size,
                std::vector<TextLine>& lines);

}  // namespace engine
