/*
 * Turns a quad from an element's own space into a draw command in canvas units, dropping it when
 * its bounding box misses the active clip.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::EmitQuad(DrawList& out, const DrawContext& ctx, const glm::vec2 (&pos)[4], const glm::vec2 (&uv)[4],
                       uint32_t texture, const glm::vec4& colour) {
  // Appended before the clip test, so a culled quad must be popped again; callers can compare the
  // list's size to tell.
  DrawCmd& cmd = out.cmds.emplace_back();
  for (int i = 0; i < 4; ++i) {
    cmd.pos[i] = ctx.canvas.Apply(pos[i]);
    cmd.uv[i] = uv[i];
  }
  if (ctx.clip.active) {
    UiRect bounds{cmd.pos[0], cmd.pos[0]};
    for (int i = 1; i < 4; ++i) {
      bounds.min = glm::min(bounds.min, cmd.pos[i]);
      bounds.max = glm::max(bounds.max, cmd.pos[i]);
    }
    // Rows scrolled out of a list cost the renderer nothing.
    if (!ctx.clip.rect.Overlaps(bounds)) {
      out.cmds.pop_back();
      return;
    }
  }
  cmd.kind = DrawKind::Sprite;
  cmd.texture = texture;
  cmd.colour = colour;
  cmd.colour.a *= ctx.alpha;
  cmd.clip = ctx.clip;
  cmd.layer = ctx.layer;
  // A text element overwrites kind, text and font after this returns.
  cmd.text = {};
}

}  // namespace engine
