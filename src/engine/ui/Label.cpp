#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Label::SetText(std::string_view text) {
  if (text_ == text) return;
  text_.assign(text);
  dirty_ = true;
}

void Label::SetFontSize(float size) {
  // Written as a negated test so that NaN falls back to 1 along with zero and negative sizes.
  if (!(size > 0.0f)) size = 1.0f;
  if (size == fontSize_) return;
  fontSize_ = size;
  dirty_ = true;
}

void Label::SetFont(FontId font) {
  if (font == font_) return;
  font_ = font;
  dirty_ = true;
}

void Label::SetWrap(bool on) {
  if (on == wrap_) return;
  wrap_ = on;
  dirty_ = true;
}

void Label::SetShrinkToFit(bool on) {
  if (on == shrink_) return;
  shrink_ = on;
  dirty_ = true;
}

void Label::SetLineSpacing(float k) {
  if (!(k > 0.0f)) k = 1.0f;
  // No dirty flag: spacing plays no part in breaking lines and is read afresh through LineStep.
  lineSpacing_ = k;
}

namespace {

// Letters of a word that a line must not end inside: the scripts that put spaces between
// their words (Latin, Greek, Cyrillic, ... two bytes at most in UTF-8), and Thai, which puts
// them between phrases and whose words a cut between letters leaves unreadable. Chinese and
// Japanese break between any two letters.
bool SpacesItsWords(std::string_view text, size_t at) {
  if (at >= text.size()) return false;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0xE0) return true;
  // U+0E00..U+0E7F
  return lead == 0xE0 && at + 1 < text.size() &&
         (static_cast<unsigned char>(text[at + 1]) == 0xB8 || static_cast<unsigned char>(text[at + 1]) == 0xB9);
}

// The code point that ends just before `end`.
size_t PreviousCodePoint(std::string_view text, size_t end) {
  size_t at = end - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

}  // namespace

bool Label::FitsBox(float height) const {
  const float block = LineStep() * static_cast<float>(lines_.size() - 1) + lineHeight_;
  if (block > height + 1e-3f) return false;
  const std::string_view all(text_);
  for (size_t i = 0; i + 1 < lines_.size(); ++i) {
    const size_t end = lines_[i].begin + lines_[i].length;
    if (end >= all.size() || all[end] == ' ' || all[end] == '\n' || all[end] == '\r') continue;
    if (SpacesItsWords(all, end) && SpacesItsWords(all, PreviousCodePoint(all, end))) return false;
  }
  return true;
}

void Label::Relayout(glm::vec2 box) {
  const float maxWidth = wrap_ ? box.x : -1.0f;
  const float fitWidth = shrink_ && !wrap_ ? box.x : -1.0f;
  const float fitHeight = shrink_ && wrap_ ? box.y : -1.0f;
  if (!dirty_ && measurerGeneration_ == TextMeasurerGeneration() && (!wrap_ || laidWidth_ == maxWidth) &&
      fitWidth_ == fitWidth && fitHeight_ == fitHeight) {
    return;
  }
  const TextMeasurer& m = GetTextMeasurer();
  drawnSize_ = fontSize_;
  BreakLines(text_, maxWidth, m, font_, drawnSize_, lines_);
  // Widths follow the size closely but not exactly (hinting, rounding): a few steps at
  // most, each aimed at the width that is left.
  for (int step = 0; fitWidth > 0 && step < 4; ++step) {
    float widest = 0;
    for (const TextLine& l : lines_) widest = std::max(widest, l.width);
    if (widest <= fitWidth || drawnSize_ <= 1.0f) break;
    drawnSize_ = std::max(1.0f, std::floor(drawnSize_ * fitWidth / widest * 10.0f) / 10.0f - (step ? 0.5f : 0.0f));
    BreakLines(text_, maxWidth, m, font_, drawnSize_, lines_);
  }
  lineHeight_ = m.LineHeight(font_, drawnSize_);
  // Wrapped lines change where they break with the size: a tenth smaller each step, which a
  // box a third too small takes four of.
  for (int step = 0; fitHeight > 0 && !lines_.empty() && step < 12 && !FitsBox(fitHeight); ++step) {
    if (drawnSize_ <= 1.0f) break;
    drawnSize_ = std::max(1.0f, std::floor(drawnSize_ * 9.0f) / 10.0f);
    BreakLines(text_, maxWidth, m, font_, drawnSize_, lines_);
    lineHeight_ = m.LineHeight(font_, drawnSize_);
  }
  laidWidth_ = maxWidth;
  fitWidth_ = fitWidth;
  fitHeight_ = fitHeight;
  measurerGeneration_ = TextMeasurerGeneration();
  dirty_ = false;
}

void Label::Prepare() { Relayout(rect().rect().size()); }

const std::vector<TextLine>& Label::Lines() {
  Prepare();
  return lines_;
}

float Label::LineStep() const { return lineHeight_ * lineSpacing_; }

glm::vec2 Label::PreferredSize() {
  Prepare();
  float w = 0;
  for (const TextLine& l : lines_) w = std::max(w, l.width);
  // Only the gaps between lines are scaled: three lines of height 30 at spacing 1.5 give 45 * 2 +
  // 30 = 120.
  const float h = lines_.empty() ? 0.0f : LineStep() * static_cast<float>(lines_.size() - 1) + lineHeight_;
  return {w, h};
}

void Label::Emit(DrawList& out, const DrawContext& ctx) const {
  if (lines_.empty()) return;
  const UiRect& r = ctx.rect;
  const float step = LineStep();
  const float block = step * static_cast<float>(lines_.size() - 1) + lineHeight_;
  const float ay = AlignY(align_), ax = AlignX(align_);
  // Upper: the block's top at the rectangle's top; lower: its bottom at the bottom.
  float top = r.min.y + block + (r.size().y - block) * ay;
  const std::string_view all(text_);
  static const glm::vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const TextLine& line : lines_) {
    const float bottom = top - lineHeight_;
    if (line.length > 0) {
      const float x0 = r.min.x + (r.size().x - line.width) * ax;
      const glm::vec2 pos[4] = {{x0, bottom}, {x0 + line.width, bottom}, {x0 + line.width, top}, {x0, top}};
      const size_t before = out.cmds.size();
      EmitQuad(out, ctx, pos, kUv, 0, colour());
      if (out.cmds.size() > before) {
        DrawCmd& cmd = out.cmds.back();
        cmd.kind = DrawKind::Text;
        cmd.text = all.substr(line.begin, line.length);
        cmd.font = font_;
        cmd.fontSize = drawnSize_;
      }
    }
    top -= step;
  }
}

}  // namespace engine
