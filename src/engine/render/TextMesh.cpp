#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderWorld.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/GlyphFont.h"

namespace engine {
namespace {

// In font pixels: a glyph is 5 × 7 and its quad has half a pixel of clear border around.
constexpr float kLineGap = 3.0f;
constexpr float kPad = 0.5f;

}  // namespace

TextMesh::TextMesh() {
  material_.name = "Text";
  material_.texture = "Glyphs";
  material_.unlit = true;
  material_.transparent = true;
  material_.doubleSided = true;
}

void TextMesh::OnEnable() { RenderWorld::Join(RenderWorld::Get().texts_, this); }
void TextMesh::OnDisable() { RenderWorld::Leave(RenderWorld::Get().texts_, this); }

void TextMesh::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  Rebuild();
}

void TextMesh::SetCharacterSize(float size) {
  size = std::isfinite(size) ? std::fabs(size) : 1.0f;
  if (size == characterSize_) return;
  characterSize_ = size;
  Rebuild();
}

void TextMesh::SetAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Rebuild();
}

void TextMesh::SetOutline(float width, const glm::vec4& colour) {
  width = std::isfinite(width) ? std::clamp(width, 0.0f, 2.0f) : 0.0f;
  if (width == outline_ && colour == outlineColour_) return;
  outline_ = width;
  outlineColour_ = colour;
  Rebuild();
}

void TextMesh::SetBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  Rebuild();
}

void TextMesh::Rebuild() {
  // The arrays keep their capacity, so a counter that changes often stops allocating
  // once it has been as long as it gets.
  mesh_.vertices.clear();
  mesh_.indices.clear();
  const float px = characterSize_ / float(kGlyphRows);
  const float lineHeight = (float(kGlyphRows) + kLineGap) * px;

  // Lines and their widths first, for the alignment; a UTF-8 sequence counts once.
  size_t lines = 1, longest = 0, current = 0;
  for (size_t i = 0; i < text_.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text_[i]);
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if ((c & 0xC0) != 0x80) {
      longest = std::max(longest, ++current);
    }
  }
  const auto width = [&](size_t chars) {
    return chars ? (float(chars) * float(kGlyphAdvance) - 1.0f) * px : 0.0f;
  };
  size_ = {width(longest), float(lines) * lineHeight - kLineGap * px};
  const float top = size_.y * 0.5f;

  // One copy of the glyphs per stamp, the rim's first: the text is blended without depth
  // writes, so later quads of the one mesh lie on top of earlier ones.
  struct Stamp {
    float dx, dy;
    glm::vec4 colour;
  };
  Stamp stamps[12];
  size_t stampCount = 0;
  const float boldShift = bold_ ? 0.5f : 0.0f;
  if (outline_ > 0.0f) {
    const float o = outline_, d = outline_ * 0.7071f;
    const float ring[8][2] = {{-o, 0}, {o, 0}, {0, -o}, {0, o}, {-d, -d}, {d, -d}, {-d, d}, {d, d}};
    for (const auto& r : ring) stamps[stampCount++] = {r[0] + (r[0] > 0 ? boldShift : 0.0f), r[1], outlineColour_};
  }
  stamps[stampCount++] = {0.0f, 0.0f, glm::vec4(1.0f)};
  if (bold_) stamps[stampCount++] = {boldShift, 0.0f, glm::vec4(1.0f)};
  const size_t glyphQuads = [&] {
    size_t n = 0;
    for (char c : text_) n += c != ' ' && c != '\n' && (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  }();
  mesh_.vertices.reserve(glyphQuads * stampCount * 4);
  mesh_.indices.reserve(glyphQuads * stampCount * 6);

  for (size_t s = 0; s < stampCount; ++s) {
    const Stamp& stamp = stamps[s];
    size_t line = 0, lineStart = 0;
    while (lineStart <= text_.size()) {
      size_t lineEnd = text_.find('\n', lineStart);
      if (lineEnd == std::string::npos) lineEnd = text_.size();
      size_t chars = 0;
      for (size_t i = lineStart; i < lineEnd; ++i) chars += (static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80;
      const float w = width(chars);
      float x = alignment_ == TextAlignment::Left ? -size_.x * 0.5f : alignment_ == TextAlignment::Right ? size_.x * 0.5f - w : -w * 0.5f;
      const float y = top - float(line) * lineHeight;
      for (size_t i = lineStart; i < lineEnd; ++i) {
        const unsigned char c = static_cast<unsigned char>(text_[i]);
        if ((c & 0xC0) == 0x80) continue;  // the rest of a multi-byte character
        const char shown = c < 0x80 ? static_cast<char>(c) : '?';
        if (shown != ' ') {
          const GlyphUv uv = GlyphAtlasUv(shown);
          const float gx = x + stamp.dx * px, gy = y - stamp.dy * px;
          const float x0 = gx - kPad * px, x1 = gx + (float(kGlyphColumns) + kPad) * px;
          const float y0 = gy + kPad * px, y1 = gy - (float(kGlyphRows) + kPad) * px;
          const uint32_t base = static_cast<uint32_t>(mesh_.vertices.size());
          // Laid out left to right as the reader sees it, which is towards the object's -X.
          const glm::vec3 n(0, 0, -1);
          mesh_.vertices.push_back({{-x0, y1, 0}, n, stamp.colour, {uv.topLeft.x, uv.bottomRight.y}});
          mesh_.vertices.push_back({{-x1, y1, 0}, n, stamp.colour, {uv.bottomRight.x, uv.bottomRight.y}});
          mesh_.vertices.push_back({{-x1, y0, 0}, n, stamp.colour, {uv.bottomRight.x, uv.topLeft.y}});
          mesh_.vertices.push_back({{-x0, y0, 0}, n, stamp.colour, {uv.topLeft.x, uv.topLeft.y}});
          mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        x += float(kGlyphAdvance) * px;
      }
      ++line;
      lineStart = lineEnd + 1;
    }
  }
  mesh_.Commit();
}

}  // namespace engine
