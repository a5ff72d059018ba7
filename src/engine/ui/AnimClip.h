#pragma once
// A named animation clip: tracks of keyframes on properties of one UI element, sampled
// linearly between keys, played once (holding the last pose) or looped.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

enum class AnimProperty : uint8_t {
  Scale,     // 1 value: uniform; 3 values: x, y, z
  Rotation,  // degrees about z
  Position,  // anchored position x, y
  Colour,    // r, g, b, a of the visual element
  Alpha,     // the node's group opacity, or its visual element's alpha when it has no group
  Fill,      // an image's fill amount
};

struct AnimKey {
  float time = 0;
  glm::vec4 value{0.0f};
};

struct AnimTrack {
  AnimProperty property = AnimProperty::Scale;
  int dims = 1;
  std::vector<AnimKey> keys;  // ascending times

  glm::vec4 Sample(float t) const;
};

struct AnimClip {
  std::string name;
  bool loop = false;
  std::string path;  // the animated element below the player's node; empty: the node itself
  std::vector<AnimTrack> tracks;

  float Length() const;
};

}  // namespace engine
