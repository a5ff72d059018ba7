#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Measuring in floats: a line that fits exactly must not break on the last bit.
constexpr float kSlack = 1e-3f;

struct Breaker {
  std::string_view text;
  float maxWidth;
  const TextMeasurer& m;
  FontId font;
  float size;
  std::vector<TextLine>& lines;

  float Width(size_t begin, size_t end) const { return m.Width(text.substr(begin, end - begin), font, size); }

  void Push(size_t begin, size_t end) {
    lines.push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(end - begin), Width(begin, end)});
  }

  size_t NextSpace(size_t from, size_t end) const {
    size_t sp = text.find(' ', from);
    return sp == std::string_view::npos || sp > end ? end : sp;
  }

  void Paragraph(size_t start, size_t end) {
    if (maxWidth < 0.0f || start == end) {
      Push(start, end);
      return;
    }
    size_t lineStart = start;
    while (true) {
      // The farthest break (a space, or the end) up to which the line still fits.
      size_t fit = std::string_view::npos;
      for (size_t scan = lineStart;;) {
        const size_t sp = NextSpace(scan, end);
        if (Width(lineStart, sp) > maxWidth + kSlack) break;
        fit = sp;
        if (sp == end) break;
        scan = sp + 1;
      }
      if (fit == end) {
        Push(lineStart, end);
        return;
      }
      if (fit == std::string_view::npos || fit == lineStart) {
        // Not even the first word fits: as many code points as do, at least one.
        size_t cut = NextCodePoint(text, lineStart);
        for (size_t next = NextCodePoint(text, cut); cut < end && next <= end; next = NextCodePoint(text, cut)) {
          if (Width(lineStart, next) > maxWidth + kSlack) break;
          cut = next;
        }
        fit = cut;
      }
      // The spaces at a wrap belong to neither line.
      size_t lineEnd = fit;
      while (lineEnd > lineStart + 1 && text[lineEnd - 1] == ' ') --lineEnd;
      Push(lineStart, lineEnd);
      lineStart = fit;
      while (lineStart < end && text[lineStart] == ' ') ++lineStart;
      if (lineStart >= end) return;
    }
  }
};

}  // namespace

void BreakLines(std::string_view text, float maxWidth, const TextMeasurer& measurer, FontId font, float size,
                std::vector<TextLine>& lines) {
  lines.clear();
  if (text.empty()) return;
  Breaker b{text, maxWidth, measurer, font, size, lines};
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    const bool last = nl == std::string_view::npos;
    size_t end = last ? text.size() : nl;
    size_t trimmed = end;
    if (trimmed > start && text[trimmed - 1] == '\r') --trimmed;
    b.Paragraph(start, trimmed);
    if (last) return;
    start = nl + 1;
  }
}

}  // namespace engine
