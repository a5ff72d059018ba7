#pragma once
// A text label: UTF-8 text in one font and size, a colour, one of nine alignments, and
// optional wrapping at the rectangle's width. A label that shrinks to fit (and does not
// wrap) draws a line wider than its rectangle at the smaller size that fits it, so a long
// translation stays inside its box; one that also wraps is set smaller until its lines fit
// the rectangle's height and no word of a script that spaces its words is cut in two. The
// lines are laid out again only when the text, the look, the size of the rectangle or the
// measurer changes. Takes no taps by default.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

class Label : public Graphic {
 public:
  Label() : Graphic(false) {}

  const std::string& text() const { return text_; }
  // Assigning the text already shown costs nothing.
  void SetText(std::string_view text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  FontId font() const { return font_; }
  void SetFont(FontId font);
  Align alignment() const { return align_; }
  void SetAlignment(Align a) { align_ = a; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool on);
  bool shrinkToFit() const { return shrink_; }
  void SetShrinkToFit(bool on);
  // The size the lines are laid out and drawn at: fontSize(), or less when shrunk to fit.
  float drawnFontSize() const { return drawnSize_; }
  // Multiplies the distance between baselines.
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float k);

  // The lines as of the latest layout (or laid out now, against the rectangle's last width).
  const std::vector<TextLine>& Lines();
  // Width of the widest line and the height of the block, in canvas units.
  glm::vec2 PreferredSize();

  void Prepare() override;
  void Emit(DrawList& out, const DrawContext& ctx) const override;

 private:
  void Relayout(glm::vec2 box);
  bool FitsBox(float height) const;
  float LineStep() const;

  std::string text_;
  float fontSize_ = 24.0f;
  FontId font_ = 0;
  Align align_ = Align::MiddleCenter;
  bool wrap_ = false;
  bool shrink_ = false;
  float lineSpacing_ = 1.0f;
  float drawnSize_ = 24.0f;
  float fitWidth_ = -1;
  float fitHeight_ = -1;

  std::vector<TextLine> lines_;
  float lineHeight_ = 0;
  bool dirty_ = true;
  float laidWidth_ = -1;
  uint32_t measurerGeneration_ = 0;
};

}  // namespace engine
