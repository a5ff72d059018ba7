#include "engine/spline/SplinePathComponent.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/spline/SplinePathJson.h"

namespace engine {
namespace {

// The mat3 leaves out the translation, and dividing by the length undoes scale: (0, 0, 1) under
// scale 2 becomes (0, 0, 2), then (0, 0, 1) again. A zero tangent stays zero, which LookAlong
// turns into no rotation.
glm::vec3 WorldDirection(const GameObject& object, const glm::vec3& local) {
  glm::vec3 d = glm::mat3(object.WorldMatrix()) * local;
  float len2 = glm::dot(d, d);
  return len2 > 0.0f ? d / std::sqrt(len2) : glm::vec3(0.0f);
}

}  // namespace

PathPose SplinePathComponent::Sample(float t, EndOfPath end) const {
  // Every walker and car samples its path each frame. Paths sit at the identity placement,
  // where the table's own pose is the world one; elsewhere the rotation is built in world
  // space, where a scaled placement bends the tangent.
  const glm::mat4& world = gameObject().WorldMatrix();
  if (world == glm::mat4(1.0f)) return path_.Sample(t, end);
  const PathPoint local = path_.PointAt(t, end);
  return {glm::vec3(world * glm::vec4(local.position, 1.0f)), LookAlong(WorldDirection(gameObject(), local.direction))};
}

glm::vec3 SplinePathComponent::PositionAt(float t, EndOfPath end) const {
  return glm::vec3(gameObject().WorldMatrix() * glm::vec4(path_.PositionAt(t, end), 1.0f));
}

glm::quat SplinePathComponent::RotationAt(float t, EndOfPath end) const { return LookAlong(DirectionAt(t, end)); }

glm::vec3 SplinePathComponent::DirectionAt(float t, EndOfPath end) const {
  return WorldDirection(gameObject(), path_.DirectionAt(t, end));
}

void RegisterSplinePathComponent() {
  ComponentRegistry::Register("SplinePath", [](GameObject& object, const nlohmann::json& entry) -> Component* {
    // Added before the path is read, so a failed load still leaves a component, with an empty
    // path. A non-empty "file" wins over "points".
    auto* component = object.AddComponent<SplinePathComponent>();
    std::string file = TemplateString(entry, "file", "");
    if (!file.empty()) {
      component->SetPath(LoadSplinePath(file, TemplateString(entry, "pointer", "")));
    } else if (entry.contains("points")) {
      component->SetPath(SplinePathFromJson(entry, "of the object " + object.name()));
    } else {
      TemplateFieldError("points", "a SplinePath needs \"points\" or a \"file\"; the path is empty");
    }
    return component;
  });
}

}  // namespace engine
