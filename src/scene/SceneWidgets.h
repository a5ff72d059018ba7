#pragma once
// Scene decorations that templates carry:
//   RotateProxy, XRotateProxy, ZRotateProxy   a constant turn about the object's own Y, X or
//                                             Z axis ("speed" degrees a second, "dir" -1 for
//                                             the other way), e.g. a rotor or a glow's rays
//   ShadowProxy                               a shadow tinted for the world it is shown in,
//                                             from "colorList" (one "RRGGBBAA" per world)
// Templates name them by these types once RegisterSceneWidgets has run.

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class Graphic;
}

namespace lapyard {

class AxisRotator : public engine::Component {
 public:
  float speed = 0;  // degrees a second
  int dir = 1;

 protected:
  explicit AxisRotator(const glm::vec3& axis) : axis_(axis) {}
  void Update() override;

 private:
  glm::vec3 axis_;
};

class RotateProxy final : public AxisRotator {
 public:
  RotateProxy() : AxisRotator({0, 1, 0}) {}
};
class XRotateProxy final : public AxisRotator {
 public:
  XRotateProxy() : AxisRotator({1, 0, 0}) {}
};
class ZRotateProxy final : public AxisRotator {
 public:
  ZRotateProxy() : AxisRotator({0, 0, 1}) {}
};

class ShadowProxy final : public engine::Component {
 public:
  static constexpr std::string_view kDefaultColour = "00000033";
  // One per world, all black at a fifth of full strength until a template says otherwise.
  std::vector<glm::vec4> colorList;

  ShadowProxy();
  // The colour shown for a world: its entry, or the last one (logged) past the list's end.
  glm::vec4 ColourFor(int world) const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::MeshRenderer* renderer_ = nullptr;
  engine::Graphic* graphic_ = nullptr;
};

// Safe to call again.
void RegisterSceneWidgets();

}  // namespace lapyard
