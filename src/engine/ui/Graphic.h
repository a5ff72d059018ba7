#pragma once
// Base of the visual elements (images, labels, and later the UI particles): a tint colour,
// whether the element takes taps, and what it draws. A node has at most one.

#include <glm/glm.hpp>

#include "engine/ui/DrawList.h"
#include "engine/ui/RectPart.h"
#include "engine/ui/UiMath.h"

namespace engine {

// Where the element draws this frame: its space, its rectangle, the opacity of the groups
// above it, its clip and its canvas layer.
struct DrawContext {
  const Affine2& canvas;
  const UiRect& rect;
  float alpha;
  ClipRect clip;
  int32_t layer;
};

class Graphic : public RectPart {
 public:
  const glm::vec4& colour() const { return colour_; }
  void SetColour(const glm::vec4& c) { colour_ = c; }
  void SetAlpha(float a) { colour_.a = a; }

  // Raycast targets take taps (even when fully transparent: an invisible close area).
  bool raycastTarget() const { return raycast_; }
  void SetRaycastTarget(bool on) { raycast_ = on; }

  // Called by the layout once the rectangle is known (a label breaks its lines here).
  virtual void Prepare() {}
  virtual void Emit(DrawList& out, const DrawContext& ctx) const = 0;
  // A point of the element's own space: does it take a tap there?
  virtual bool Raycast(glm::vec2 local, const UiRect& rect) const { return rect.Contains(local); }

 protected:
  explicit Graphic(bool raycast) : RectPart(Slot::Graphic), raycast_(raycast) {}

  // Appends a quad given in the element's space, unless it falls wholly outside the clip.
  static void EmitQuad(DrawList& out, const DrawContext& ctx, const glm::vec2 (&pos)[4], const glm::vec2 (&uv)[4],
                       uint32_t texture, const glm::vec4& colour);

 private:
  glm::vec4 colour_{1.0f};
  bool raycast_;
};

}  // namespace engine
