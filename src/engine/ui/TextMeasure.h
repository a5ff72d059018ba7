#pragma once
// Text measurement for the layout of label lines. The renderer's font system implements it
// with the very fonts it draws with and installs it; until then (and headless) a fixed
// advance per character stands in, so lines break the same way on every machine.

#include <cstdint>
#include <string_view>

namespace engine {

using FontId = uint16_t;

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Advance width of the UTF-8 run at this size; sizes and widths are in canvas units.
  virtual float Width(std::string_view utf8, FontId font, float size) const = 0;
  // Distance between two baselines at line spacing 1; also the height of a line's box.
  virtual float LineHeight(FontId font, float size) const = 0;
};

// Every code point advances `advance` × size; a line is `lineHeight` × size tall.
class FixedAdvanceMeasurer : public TextMeasurer {
 public:
  explicit FixedAdvanceMeasurer(float advance = 0.5f, float lineHeight = 1.25f)
      : advance_(advance), lineHeight_(lineHeight) {}
  float Width(std::string_view utf8, FontId font, float size) const override;
  float LineHeight(FontId font, float size) const override;

 private:
  float advance_;
  float lineHeight_;
};

// Null goes back to the fixed-advance stand-in.
void SetTextMeasurer(const TextMeasurer* measurer);
const TextMeasurer& GetTextMeasurer();
// Changes whenever a measurer is installed, so labels lay out their lines again.
uint32_t TextMeasurerGeneration();

// Code points in a UTF-8 run; a stray continuation byte counts as one, like the renderer's
// replacement glyph.
size_t CountCodePoints(std::string_view utf8);
// The byte offset just after the code point starting at `at`.
size_t NextCodePoint(std::string_view utf8, size_t at);

}  // namespace engine
