#pragma once
// A camera on a scene object. Like every object it faces along its +Z axis, with +Y up,
// from the object's world position and rotation (scale is ignored); in our right-handed
// world its picture's right is then the object's -X. Pitching it by a positive angle
// about X tilts the view down.
//
// Screen points are pixels of the area the camera draws in, origin at its bottom-left
// corner, y up. The window sets that area every frame (SetPixelRect, in window pixels
// with the origin top-left, as pointer events come); without a window it stays 720 × 1280.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/Layers.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClear { Colour, Depth, Nothing };

struct PixelArea {
  int x = 0, y = 0;  // top-left corner in window pixels
  int width = 720, height = 1280;
};

class Camera final : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  glm::vec3 clearColour{0.19f, 0.3f, 0.47f};
  CameraClear clear = CameraClear::Colour;
  int depth = 0;                   // cameras draw in increasing depth
  uint32_t cullingMask = kAllLayers;
  bool isMain = true;              // "the main camera" the game asks for

  void SetPixelRect(const PixelArea& area);
  const PixelArea& pixelRect() const { return area_; }
  int pixelWidth() const { return area_.width; }
  int pixelHeight() const { return area_.height; }
  float aspect() const;

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
  glm::vec3 Position() const;
  glm::vec3 Forward() const;

  // From the near plane through the screen point, unit direction.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  // x, y: the screen point; z: the distance in front of the camera along its view axis
  // (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The inverse: a screen point at z units in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // A window pixel (origin top-left, as pointer events come) as a screen point; false
  // when it lies outside the camera's area (in the bars beside the game).
  bool WindowToScreenPoint(const glm::vec2& window, glm::vec2& screen) const;

  // The live camera the game calls "main", or null.
  static Camera* Main();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  PixelArea area_;
};

}  // namespace engine
