#pragma once
// What the UI wants drawn this frame, in drawing order, for the renderer to consume. The
// list is rebuilt every frame into the same storage, so steady play allocates nothing.
//
// Every command is a quad in canvas units (origin bottom-left, y up), corners in the order
// bottom-left, bottom-right, top-right, top-left of the element's own space, already turned
// and scaled; a triangle repeats its last corner. Draw each as the triangles (0, 1, 2) and
// (0, 2, 3) without back-face culling (a clockwise fill winds the other way).
//   Sprite: the texture region of `texture` (0: plain colour) mapped by the uv corners.
//   Text:   one line of `text`, shaped in font `font` at `fontSize` canvas units, filling
//           the quad (its width is the TextMeasurer's width of the line, its height the
//           line height); uv 0..1 across the rendered line.
// Colours are straight (not premultiplied) RGBA 0..1, the group opacity multiplied in.
// The clip, when active, is a scissor rectangle in canvas units.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiMath.h"

namespace engine {

enum class DrawKind : uint8_t { Sprite, Text };

struct DrawCmd {
  DrawKind kind = DrawKind::Sprite;
  uint16_t font = 0;
  int32_t layer = 0;  // the sort order of the canvas layer it belongs to
  uint32_t texture = 0;
  float fontSize = 0;
  glm::vec4 colour{1.0f};
  glm::vec2 pos[4];
  glm::vec2 uv[4];
  ClipRect clip;
  // Text: a view of the label's own text, valid until the label is changed.
  std::string_view text;
};

struct DrawList {
  std::vector<DrawCmd> cmds;
  glm::vec2 canvasSize{750.0f, 1334.0f};
  float pixelsPerUnit = 1.0f;

  void Clear() { cmds.clear(); }
};

}  // namespace engine
