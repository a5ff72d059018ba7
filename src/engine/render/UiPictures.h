#pragma once
// The pictures UI sprites live in, by the texture id a SpriteInfo carries. Whoever makes
// them (the sprite atlases) installs a source; the UI pass asks for a picture the first
// time it meets an id and keeps the texture from then on, so ids are never reused.

#include <cstdint>

#include "engine/render/Image.h"

namespace engine {

class UiPictureSource {
 public:
  virtual ~UiPictureSource() = default;
  // Premultiplied RGBA, first row at the top; null for an id this source does not know.
  virtual const Image* Picture(uint32_t texture) = 0;
  // The pass holds the picture of `texture` on the graphics card now: the source may let
  // its own copy go, and paints it again should it be asked once more.
  virtual void Uploaded(uint32_t /*texture*/) {}
};

// Null removes the source.
void SetUiPictureSource(UiPictureSource* source);
UiPictureSource* GetUiPictureSource();

// A texture id no other picture of this process has had.
uint32_t NewUiTextureId();

}  // namespace engine
