#pragma once
// Named layers 0..31 for colliders and renderers. A ray cast or a camera takes a mask of
// layers (bit n = layer n). Layer 0 is "Default"; the game names the others at start-up.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

class Layers {
 public:
  // Gives layer `index` a name (replacing any earlier one); an index outside 1..31 or an
  // empty name logs one error line and changes nothing.
  static bool Define(int index, std::string_view name);
  // The layer's index, or -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer.
  static const std::string& LayerToName(int index);
  // The mask of the named layers; unknown names add nothing (one warning line each).
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t MaskOf(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << static_cast<unsigned>(layer)) : 0u;
  }
  // Forget every name but "Default" (tests).
  static void Reset();
};

}  // namespace engine
