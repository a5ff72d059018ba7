#pragma once
// A text label: UTF-8 text in one font and size, a colour, one of nine alignments, and
// optional wrapping at the rectangle's width. The lines are laid out again only when the
// text, the look, the width or the measurer changes. Takes no taps by default.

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
  void Relayout(float width);
  float LineStep() const;

  std::string text_;
  float fontSize_ = 24.0f;
  FontId font_ = 0;
  Align align_ = Align::MiddleCenter;
  bool wrap_ = false;
  float lineSpacing_ = 1.0f;

  std::vector<TextLine> lines_;
  float lineHeight_ = 0;
  bool dirty_ = true;
  float laidWidth_ = -1;
  uint32_t measurerGeneration_ = 0;
};

}  // namespace engine
