/*
 * Turns quads in canvas units into pixel triangles, grouped into batches in the order they arrive.
 * Begin has to come before a frame's quads, since it empties both arrays and sets the scale that
 * Quad applies to positions and clips. AddGlyphText places a command's characters and sends each
 * visible one through Quad, so text follows the same clipping and batching rules.
 */
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/GlyphFont.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

void UiBatcher::Reserve(size_t quads) {
  vertices_.reserve(quads * 6);
  batches_.reserve(std::max<size_t>(quads / 4, 16));
}

void UiBatcher::Begin(float pixelsPerUnit) {
  vertices_.clear();
  batches_.clear();
  // A zero, negative or non-finite scale falls back to 1.
  ppu_ = pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 1.0f;
}

void UiBatcher::Quad(const glm::vec2 (&pos)[4], const glm::vec2 (&uv)[4], const glm::vec4& colour,
                     uint32_t texture, UiTexMode mode, const ClipRect& clip) {
  // Fully transparent quads, and those with a NaN alpha, add no vertices and do not break up a
  // batch.
  if (!(colour.a > 0.0f)) return;
  UiBatch key;
  key.texture = texture;
  key.mode = mode;
  if (clip.active) {
    // Whole pixels that the clip touches; an empty clip hides everything in it.
    const int x0 = static_cast<int>(std::floor(clip.rect.min.x * ppu_));
    // Rounded outwards: at scale 1, a clip from 10.4 to 20.2 becomes 10 to 21, which is 11 pixels.
    const int y0 = static_cast<int>(std::floor(clip.rect.min.y * ppu_));
    const int x1 = static_cast<int>(std::ceil(clip.rect.max.x * ppu_));
    const int y1 = static_cast<int>(std::ceil(clip.rect.max.y * ppu_));
    if (x1 <= x0 || y1 <= y0) return;
    key.clipped = true;
    key.clip[0] = x0;
    key.clip[1] = y0;
    key.clip[2] = x1 - x0;
    key.clip[3] = y1 - y0;
  }
  // Only the last batch is compared. Textures A, B, A make three batches, because joining the
  // outer two would change what is painted over what.
  const bool joins = !batches_.empty() && [&] {
    const UiBatch& last = batches_.back();
    return last.texture == key.texture && last.mode == key.mode && last.clipped == key.clipped &&
           (!key.clipped || std::equal(key.clip, key.clip + 4, last.clip));
  }();
  if (!joins) {
    key.first = static_cast<uint32_t>(vertices_.size());
    batches_.push_back(key);
  }
  // Both triangles share the diagonal from corner 0 to corner 2.
  static constexpr int kCorners[6] = {0, 1, 2, 0, 2, 3};
  for (int c : kCorners) vertices_.push_back({pos[c] * ppu_, uv[c], colour});
  batches_.back().count += 6;
}

void AddGlyphText(UiBatcher& batcher, const DrawCmd& cmd, uint32_t glyphTexture) {
  const size_t n = CountCodePoints(cmd.text);
  if (n == 0) return;
  // The quad as an origin and two sides, so a turned or scaled label stays in its place.
  const glm::vec2 o = cmd.pos[0], across = cmd.pos[1] - cmd.pos[0], up = cmd.pos[3] - cmd.pos[0];
  const float width = glm::length(across), height = glm::length(up);
  if (!(width > 0.0f) || !(height > 0.0f)) return;
  // A glyph's cell is kGlyphAdvance × (rows + 1) font pixels with its clear border.
  const float cellW = static_cast<float>(kGlyphAdvance), cellH = static_cast<float>(kGlyphRows + 1);
  // The tighter direction sets the scale. If that is the width, s0 is 0 and the spare height is
  // split evenly below and above the text.
  const float k = std::min(width / (cellW * static_cast<float>(n)), height / cellH);
  const float s0 = (width - k * cellW * static_cast<float>(n)) * 0.5f / width;
  const float t0 = (height - k * cellH) * 0.5f / height, t1 = t0 + k * cellH / height;
  const float step = k * cellW / width;
  size_t at = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t next = NextCodePoint(cmd.text, at);
    // A code point longer than one byte moves next by more than one and shows as "?".
    const char c = next == at + 1 ? cmd.text[at] : '?';
    at = next;
    // A space still takes up its cell, because positions come from i.
    if (c == ' ') continue;
    const float a = s0 + step * static_cast<float>(i), b = a + step;
    const glm::vec2 pos[4] = {o + across * a + up * t0, o + across * b + up * t0, o + across * b + up * t1,
                              o + across * a + up * t1};
    const GlyphUv g = GlyphAtlasUv(c);
    // Corners start at the bottom left, hence the left u paired with the bottom v.
    const glm::vec2 uv[4] = {{g.topLeft.x, g.bottomRight.y}, g.bottomRight, {g.bottomRight.x, g.topLeft.y}, g.topLeft};
    batcher.Quad(pos, uv, cmd.colour, glyphTexture, UiTexMode::Alpha, cmd.clip);
  }
}

}  // namespace engine
