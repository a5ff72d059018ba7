#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Camera::OnEnable() { RenderWorld::Join(RenderWorld::Get().cameras_, this); }
void Camera::OnDisable() { RenderWorld::Leave(RenderWorld::Get().cameras_, this); }

Camera* Camera::Main() { return RenderWorld::Get().MainCamera(); }

void Camera::SetPixelRect(const PixelArea& area) {
  area_ = area;
  area_.width = std::max(area.width, 1);
  area_.height = std::max(area.height, 1);
}

float Camera::aspect() const { return static_cast<float>(area_.width) / static_cast<float>(area_.height); }

glm::vec3 Camera::Position() const { return gameObject().WorldPosition(); }

glm::vec3 Camera::Forward() const { return gameObject().WorldRotation() * glm::vec3(0, 0, 1); }

namespace {

// OpenGL's eye looks along its -Z with +X to the right; turned half round about Y it
// looks along the object's +Z, with the object's -X to the right.
constexpr glm::vec3 FromEye(const glm::vec3& eye) { return {-eye.x, eye.y, -eye.z}; }

}  // namespace

glm::mat4 Camera::ViewMatrix() const {
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), Position()) * glm::mat4_cast(glm::normalize(gameObject().WorldRotation()));
  // The half turn: x and z change sign.
  return glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

namespace {

// Settings from data may be nonsense; the planes are kept usable whatever they say.
void ClipPlanes(float nearClip, float farClip, float& nearPlane, float& farPlane) {
  nearPlane = std::isfinite(nearClip) && nearClip > 1e-4f ? nearClip : 1e-4f;
  farPlane = std::isfinite(farClip) && farClip > nearPlane * 1.001f ? farClip : nearPlane * 1000.0f;
}

}  // namespace

glm::mat4 Camera::ProjectionMatrix() const {
  float nearPlane, farPlane;
  ClipPlanes(nearClip, farClip, nearPlane, farPlane);
  if (orthographic) {
    const float h = std::isfinite(orthographicSize) && orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    const float w = h * aspect();
    return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
  }
  const float fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1.0f, 179.0f) : 60.0f;
  return glm::perspective(glm::radians(fov), aspect(), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  // Built in the camera's own space rather than by inverting the projection: a far
  // plane a thousand units out would cost the picking its precision.
  const glm::vec2 ndc(screen.x / static_cast<float>(area_.width) * 2.0f - 1.0f,
                      screen.y / static_cast<float>(area_.height) * 2.0f - 1.0f);
  const glm::mat4 projection = ProjectionMatrix();
  float nearPlane, farPlane;
  ClipPlanes(nearClip, farClip, nearPlane, farPlane);
  const glm::quat rotation = glm::normalize(gameObject().WorldRotation());
  if (orthographic) {
    const glm::vec3 eye(ndc.x / projection[0][0], ndc.y / projection[1][1], -nearPlane);
    return Ray{Position() + rotation * FromEye(eye), rotation * glm::vec3(0, 0, 1)};
  }
  const glm::vec3 eyeDir = glm::normalize(glm::vec3(ndc.x / projection[0][0], ndc.y / projection[1][1], -1.0f));
  const glm::vec3 dir = FromEye(eyeDir);
  return Ray{Position() + rotation * (dir * (nearPlane / dir.z)), rotation * dir};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix() * view;
  const float w = clip.w != 0.0f ? clip.w : 1e-20f;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(area_.width), (ndc.y + 1.0f) * 0.5f * static_cast<float>(area_.height),
          -view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const Ray ray = ScreenPointToRay(glm::vec2(screen));
  // The ray starts on the near plane; walk along it until `screen.z` in front of the eye.
  const glm::vec3 forward = Forward();
  const float along = glm::dot(ray.direction, forward);
  const float startDepth = glm::dot(ray.origin - Position(), forward);
  const float t = along != 0.0f ? (screen.z - startDepth) / along : 0.0f;
  return ray.GetPoint(t);
}

bool Camera::WindowToScreenPoint(const glm::vec2& window, glm::vec2& screen) const {
  screen = {window.x - static_cast<float>(area_.x), static_cast<float>(area_.y + area_.height) - window.y};
  return screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= static_cast<float>(area_.width) &&
         screen.y <= static_cast<float>(area_.height);
}

}  // namespace engine
