#include "scene/HumanFigure.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/mesh/MeshLibrary.h"

namespace lapyard {
namespace {

namespace m = engine::meshes;

constexpr int kColumns = 4;
constexpr int kRows = 2;

// A shape coloured by one palette cell, placed by t.
void Add(engine::Mesh& into, engine::Mesh part, FigurePart look, const glm::mat4& t) {
  const glm::vec2 uv = FigurePartUv(look);
  for (engine::Vertex& v : part.vertices) v.uv = uv;
  into.Append(part, t);
}

glm::mat4 At(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
glm::mat4 At(const glm::vec3& p, const glm::vec3& scale) { return glm::scale(At(p), scale); }

engine::Mesh Done(engine::Mesh mesh) {
  mesh.Commit();
  return mesh;
}

}  // namespace

glm::vec2 FigurePartUv(FigurePart part) {
  const int i = static_cast<int>(part);
  return {(static_cast<float>(i % kColumns) + 0.5f) / kColumns, (static_cast<float>(i / kColumns) + 0.5f) / kRows};
}

engine::Mesh BuildFigureBody() {
  engine::Mesh body;
  // Hips in the trousers' colour with a belt, then the shirt up to the shoulders.
  Add(body, m::RoundedBox({0.74f, 0.3f, 0.46f}, 0.1f, 1), FigurePart::Trousers, At({0, 1.08f, 0}));
  Add(body, m::Box({0.76f, 0.08f, 0.48f}), FigurePart::Belt, At({0, 1.2f, 0}));
  Add(body, m::RoundedBox({0.8f, 0.62f, 0.5f}, 0.16f, 1), FigurePart::Shirt, At({0, 1.52f, 0}));
  Add(body, m::Cylinder(0.13f, 0.16f, 6), FigurePart::Skin, At({0, 1.88f, 0}));
  // A big round head, the hair a slightly larger ball set up and back so the face shows.
  Add(body, m::Sphere(0.4f, 8, 5), FigurePart::Skin, At({0, 2.25f, 0}));
  Add(body, m::Sphere(0.42f, 8, 5), FigurePart::Hair, At({0, 2.36f, -0.08f}, {1.0f, 0.9f, 1.0f}));
  for (float side : {-1.0f, 1.0f}) {
    Add(body, m::Sphere(0.065f, 4, 3), FigurePart::Eyes, At({0.14f * side, 2.28f, 0.36f}, {1.0f, 1.3f, 0.6f}));
  }
  return Done(std::move(body));
}

engine::Mesh BuildFigureArm() {
  engine::Mesh arm;
  Add(arm, m::Capsule(0.13f, 0.5f, 6, 1), FigurePart::Shirt, At({0, -0.2f, 0}));
  Add(arm, m::Capsule(0.11f, 0.42f, 6, 1), FigurePart::Skin, At({0, -0.52f, 0}));
  Add(arm, m::Sphere(0.13f, 6, 3), FigurePart::Skin, At({0, -0.74f, 0.02f}));
  return Done(std::move(arm));
}

engine::Mesh BuildFigureLeg() {
  engine::Mesh leg;
  Add(leg, m::Capsule(0.17f, 1.0f, 6, 1), FigurePart::Trousers, At({0, -0.46f, 0}));
  // The shoe stands a little forward of the leg, flat on the ground at y = -hip.
  Add(leg, m::RoundedBox({0.3f, 0.16f, 0.46f}, 0.06f, 1), FigurePart::Shoes, At({0, -kFigureHip.y + 0.08f, 0.08f}));
  return Done(std::move(leg));
}

engine::Mesh BuildFigureCap() {
  engine::Mesh cap;
  Add(cap, m::Sphere(0.45f, 8, 5), FigurePart::Cap, At({0, 2.42f, -0.06f}, {1.0f, 0.72f, 1.0f}));
  Add(cap, m::Cylinder(0.3f, 0.05f, 8), FigurePart::Cap, At({0, 2.46f, 0.34f}, {1.0f, 1.0f, 0.9f}));
  Add(cap, m::Sphere(0.07f, 6, 4), FigurePart::Belt, At({0, 2.75f, -0.06f}));
  return Done(std::move(cap));
}

void RegisterFigureMeshes() {
  engine::MeshLibrary::Register("HumanBody", std::make_shared<const engine::Mesh>(BuildFigureBody()));
  engine::MeshLibrary::Register("HumanArm", std::make_shared<const engine::Mesh>(BuildFigureArm()));
  engine::MeshLibrary::Register("HumanLeg", std::make_shared<const engine::Mesh>(BuildFigureLeg()));
  engine::MeshLibrary::Register("HumanCap", std::make_shared<const engine::Mesh>(BuildFigureCap()));
}

}  // namespace lapyard
