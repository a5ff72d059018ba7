#pragma once
// Real text for a window: opens the shipped fonts, puts the font system's measurer and line
// pictures in place of the fixed advance and the built-in glyphs, and keeps the font on the
// player's language. Without any font file it installs nothing and the built-in glyphs stay.

#include "core/bus/MsgArgs.h"
#include "engine/render/ttf/FontSystem.h"
#include "engine/render/ttf/TtfMeasurer.h"
#include "engine/render/ttf/TtfRaster.h"

namespace lapyard {

class TextFonts {
 public:
  TextFonts() = default;
  ~TextFonts();
  TextFonts(const TextFonts&) = delete;
  TextFonts& operator=(const TextFonts&) = delete;

  // False (with a log line) when no font could be opened.
  bool Install();
  bool installed() const { return installed_; }

  engine::FontSystem& fonts() { return fonts_; }

 private:
  void OnLangChange(const MsgArgs& args);
  void FollowLanguage(bool announce);

  engine::FontSystem fonts_;
  engine::TtfMeasurer measurer_{fonts_};
  engine::TtfRaster raster_{fonts_};
  bool installed_ = false;
  bool announced_ = false;
};

}  // namespace lapyard
