/*
 * Keeps the installed text measurer, falling back to one with a fixed advance, and steps through
 * UTF-8 by code point. The fixed-advance width rests on CountCodePoints, which walks the text with
 * NextCodePoint.
 */
#include "engine/ui/TextMeasure.h"

namespace engine {
namespace {

const TextMeasurer* g_measurer = nullptr;
uint32_t g_measurerGeneration = 1;

const FixedAdvanceMeasurer& StandIn() {
  static const FixedAdvanceMeasurer m;
  return m;
}

}  // namespace

void SetTextMeasurer(const TextMeasurer* measurer) {
  g_measurer = measurer;
  ++g_measurerGeneration;
}
const TextMeasurer& GetTextMeasurer() { return g_measurer ? *g_measurer : StandIn(); }
uint32_t TextMeasurerGeneration() { return g_measurerGeneration; }

size_t NextCodePoint(std::string_view s, size_t at) {
  if (at >= s.size()) return s.size();
  const auto lead = static_cast<unsigned char>(s[at]);
  // The top bits of the lead byte give the length: 0xE4 (1110 0100) announces three bytes. A byte
  // that can start no sequence counts as one.
  size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  size_t end = at + 1;
  // Stop early at a byte that does not continue the sequence: a broken text still advances.
  while (end < s.size() && end < at + len && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
  return end;
}

size_t CountCodePoints(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i = NextCodePoint(s, i)) ++n;
  return n;
}

// Three code points at size 20 with the default advance of 0.5 give 30.
float FixedAdvanceMeasurer::Width(std::string_view utf8, FontId, float size) const {
  return static_cast<float>(CountCodePoints(utf8)) * advance_ * size;
}

float FixedAdvanceMeasurer::LineHeight(FontId, float size) const { return lineHeight_ * size; }

}  // namespace engine
