#pragma once
// Where sprites come from: the atlases implement SpriteSource and install it once they are
// built. The UI asks by (atlas, name) when a sprite is set, and again whenever another source
// is installed.

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

namespace engine {

struct SpriteInfo {
  uint32_t texture = 0;        // the atlas texture; 0 means none (plain colour)
  glm::vec4 uv{0, 0, 1, 1};    // (u, v) of the sprite's bottom-left corner, then top-right
  glm::vec2 size{0.0f};        // native size in canvas units
  glm::vec4 border{0.0f};      // nine-slice borders in canvas units: left, bottom, right, top
};

class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  // False when the atlas or the sprite is unknown.
  virtual bool Find(std::string_view atlas, std::string_view name, SpriteInfo& out) const = 0;
};

// Null removes the source: sprites then draw as plain colour.
void SetSpriteSource(const SpriteSource* source);
const SpriteSource* GetSpriteSource();
// Changes whenever a source is installed, so sprites resolve again.
uint32_t SpriteSourceGeneration();

}  // namespace engine
