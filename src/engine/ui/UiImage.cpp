/*
 * Draws a sprite, or plain colour without one, by turning its shape into quads. Setting a sprite
 * stores its names; Resolve looks them up in the installed source and caches the result in info_
 * with the source's generation, so a newly installed source makes the next read look again.
 */
#include "engine/ui/UiImage.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiImage::SetSprite(std::string_view atlas, std::string_view name) {
  if (atlas_ == atlas && name_ == name && generation_ == SpriteSourceGeneration()) return;
  atlas_.assign(atlas);
  name_.assign(name);
  // The source counter starts at 1, so 0 forces Resolve to look up the new name.
  generation_ = 0;
  Resolve();
}

void UiImage::ClearSprite() {
  atlas_.clear();
  name_.clear();
  info_ = {};
  generation_ = SpriteSourceGeneration();
}

void UiImage::Resolve() const {
  const uint32_t generation = SpriteSourceGeneration();
  if (generation_ == generation) return;
  // Marked before the lookup, so a missing sprite is not logged again on each draw.
  generation_ = generation;
  info_ = {};
  if (name_.empty()) return;
  const SpriteSource* source = GetSpriteSource();
  // Without any source (headless, or before the atlases are built) nothing can be found;
  // that is no fault of the sprite's.
  if (!source) return;
  if (!source->Find(atlas_, name_, info_)) {
    // Discards anything Find wrote before failing.
    info_ = {};
    Log::Error("ui: no sprite \"" + name_ + "\" in atlas \"" + atlas_ + "\" (" +
               gameObject().name() + ")");
  }
}

const SpriteInfo& UiImage::sprite() const {
  Resolve();
  return info_;
}

void UiImage::SetFillAmount(float amount) {
  // Written as a negation because NaN fails each comparison.
  if (!(amount > 0.0f)) amount = 0.0f;
  if (amount > 1.0f) amount = 1.0f;
  shape_.amount = amount;
}

void UiImage::SetNativeSize() {
  const SpriteInfo& s = sprite();
  if (s.size.x <= 0.0f || s.size.y <= 0.0f) {
    Log::Warning("ui: " + gameObject().name() + ": no sprite size for the native size of \"" + name_ + "\"");
    return;
  }
  rect().SetSize(s.size);
}

void UiImage::Emit(DrawList& out, const DrawContext& ctx) const {
  const SpriteInfo& s = sprite();
  LocalQuad quads[kMaxImageQuads];
  const int n = BuildImageQuads(shape_, ctx.rect, s, quads);
  for (int i = 0; i < n; ++i) EmitQuad(out, ctx, quads[i].pos, quads[i].uv, s.texture, colour());
}

}  // namespace engine
