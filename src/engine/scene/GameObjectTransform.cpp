// The transform half of GameObject: local placement, and the world matrix cached until
// this object or an ancestor moves.

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"

namespace engine {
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
  localRotation_ = EulerDegreesToQuat(degrees);
  MarkWorldDirty();
}

glm::vec3 GameObject::LocalEulerAngles() const { return QuatToEulerDegrees(localRotation_); }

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
  // Most moving things hang below a root left at the origin: their world placement is
  // their local one, and the inverse (exactly the identity there) is skipped.
  const glm::mat4* parentWorld = parent_ ? &parent_->WorldMatrix() : nullptr;
  localPosition_ = parentWorld && *parentWorld != glm::mat4(1.0f)
                       ? glm::vec3(glm::inverse(*parentWorld) * glm::vec4(p, 1.0f))
                       : p;
  MarkWorldDirty();
}

namespace {
// A parent whose world matrix is the identity turns nothing: the chain of rotations above it
// need not be multiplied out, as it is for every car and walker each frame.
bool TurnsNothing(const GameObject* parent) { return !parent || parent->WorldMatrix() == glm::mat4(1.0f); }
}  // namespace

glm::quat GameObject::WorldRotation() const {
  return TurnsNothing(parent_) ? localRotation_ : parent_->WorldRotation() * localRotation_;
}

void GameObject::SetWorldRotation(const glm::quat& q) {
  localRotation_ = TurnsNothing(parent_) ? q : glm::inverse(parent_->WorldRotation()) * q;
  MarkWorldDirty();
}

}  // namespace engine
