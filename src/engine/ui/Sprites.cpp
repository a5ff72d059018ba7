/*
 * Holds the one installed sprite source and a generation counter that rises on each install, even
 * of null.
 */
#include "engine/ui/Sprites.h"

namespace engine {
namespace {

const SpriteSource* g_sprites = nullptr;
uint32_t g_spriteGeneration = 1;

}  // namespace

void SetSpriteSource(const SpriteSource* source) {
  g_sprites = source;
  ++g_spriteGeneration;
}
const SpriteSource* GetSpriteSource() { return g_sprites; }
uint32_t SpriteSourceGeneration() { return g_spriteGeneration; }

}  // namespace engine
