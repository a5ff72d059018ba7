#pragma once
// Turns one line of UI text into a picture for the UI pass. The font system installs an
// implementation once its fonts are open; without one (headless, or no font found) the UI
// pass falls back to the built-in glyph set, so text never silently disappears.

#include <cstdint>
#include <string_view>

#include "engine/ui/TextMeasure.h"

namespace engine {

struct TextImage {
  int width = 0, height = 0;  // pixels
  // width × height coverage bytes (0 clear .. 255 solid), first row at the top; valid until
  // the next Render call. The UI pass tints it with the command's colour.
  const uint8_t* alpha = nullptr;
  // Equal keys mean the same picture, so a texture made from it can be reused.
  uint64_t key = 0;
};

class TextRaster {
 public:
  virtual ~TextRaster() = default;
  // One shaped line at `pixelSize` pixels tall (the font's size in pixels); false when
  // nothing can be drawn (an empty line, no font).
  virtual bool Render(std::string_view utf8, FontId font, float pixelSize, TextImage& out) = 0;
};

// Null removes the raster.
void SetTextRaster(TextRaster* raster);
TextRaster* GetTextRaster();

}  // namespace engine
