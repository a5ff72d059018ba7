// The transform half of GameObject: local placement, and the world matrix cached until
// this object or an ancestor moves.

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

float WrapDegrees(float d) {
  // atan2 may give exactly -180; the documented range is (-180, 180].
  return d <= -180.0f ? d + 360.0f : d;
}

}  // namespace

// Invariant: a dirty object has only dirty descendants, so marking can stop at the first
// object that is dirty already.
void GameObject::MarkWorldDirty() {
  if (worldDirty_) return;
  worldDirty_ = true;
  for (GameObject* child : children_) child->MarkWorldDirty();
}

void GameObject::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkWorldDirty();
}

void GameObject::SetLocalRotation(const glm::quat& q) {
  localRotation_ = q;
  MarkWorldDirty();
}

void GameObject::SetLocalEulerAngles(const glm::vec3& degrees) {
  glm::vec3 r = glm::radians(degrees);
  localRotation_ = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                   glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  MarkWorldDirty();
}

glm::vec3 GameObject::LocalEulerAngles() const {
  // Inverse of R = Ry(yaw) * Rx(pitch) * Rz(roll); m[col][row].
  glm::mat3 m = glm::mat3_cast(localRotation_);
  float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::fabs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  }
  return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)), WrapDegrees(glm::degrees(roll))};
}

void GameObject::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkWorldDirty();
}

void GameObject::ResetLocal() {
  localPosition_ = glm::vec3(0.0f);
  localRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  MarkWorldDirty();
}

glm::mat4 GameObject::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

const glm::mat4& GameObject::WorldMatrix() const {
  if (worldDirty_) {
    world_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldDirty_ = false;
  }
  return world_;
}

glm::vec3 GameObject::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void GameObject::SetWorldPosition(const glm::vec3& p) {
  localPosition_ = parent_ ? glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(p, 1.0f)) : p;
  MarkWorldDirty();
}

glm::quat GameObject::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
}

void GameObject::SetWorldRotation(const glm::quat& q) {
  localRotation_ = parent_ ? glm::inverse(parent_->WorldRotation()) * q : q;
  MarkWorldDirty();
}

}  // namespace engine
