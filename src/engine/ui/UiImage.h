#pragma once
// A sprite from an atlas (or a plain colour when it has none), tinted, drawn simple, sliced
// or filled. Takes taps by default.

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/Sprites.h"

namespace engine {

class UiImage : public Graphic {
 public:
  UiImage() : Graphic(true) {}

  // An unknown sprite logs one error line and draws as plain colour.
  void SetSprite(std::string_view atlas, std::string_view name);
  void ClearSprite();
  const std::string& atlas() const { return atlas_; }
  const std::string& spriteName() const { return name_; }
  bool hasSprite() const { return !name_.empty(); }
  // The resolved sprite (an empty one when unknown or unset).
  const SpriteInfo& sprite() const;

  ImageType type() const { return shape_.type; }
  void SetType(ImageType type) { shape_.type = type; }
  FillMethod fillMethod() const { return shape_.method; }
  void SetFillMethod(FillMethod m) { shape_.method = m; }
  int fillOrigin() const { return shape_.origin; }
  void SetFillOrigin(int origin) { shape_.origin = origin & 3; }
  bool fillClockwise() const { return shape_.clockwise; }
  void SetFillClockwise(bool cw) { shape_.clockwise = cw; }
  float fillAmount() const { return shape_.amount; }
  // Clamped to 0..1; NaN counts as 0.
  void SetFillAmount(float amount);
  bool fillCenter() const { return shape_.fillCenter; }
  void SetFillCenter(bool on) { shape_.fillCenter = on; }
  const ImageShape& shape() const { return shape_; }

  // The rectangle takes the sprite's size; without a known sprite it logs and stays.
  void SetNativeSize();

  void Emit(DrawList& out, const DrawContext& ctx) const override;

 private:
  void Resolve() const;

  std::string atlas_;
  std::string name_;
  ImageShape shape_;
  mutable SpriteInfo info_;
  mutable uint32_t generation_ = 0;  // of the sprite source info_ was resolved against
};

}  // namespace engine
