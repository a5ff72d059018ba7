#include "scene/HumanFigure.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/mesh/HiddenFaces.h"

namespace lapyard {
namespace {

namespace m = engine::meshes;
using glm::vec2;
using glm::vec3;

constexpr int kColumns = 4;
constexpr int kRows = 2;

// The figure stands about 20 pixels tall on screen: rounder shapes than these show
// nothing there, and the software renderer pays for every face.
constexpr int kLimbSides = 4;
constexpr int kHeadSides = 6;
constexpr int kHeadRings = 4;
constexpr int kHairRings = 3;
// Faces turned further down than this are never seen by the game's camera, which looks
// down from high above on figures that stand upright.
constexpr float kDownCosine = 0.9f;

glm::mat4 At(const vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
glm::mat4 At(const vec3& p, const vec3& scale) { return glm::scale(At(p), scale); }
// Turned about y by half a side, so a flat face of a round part looks forward.
glm::mat4 Facing(const glm::mat4& t, int sides) {
  return glm::rotate(t, glm::pi<float>() / static_cast<float>(sides), vec3(0.0f, 1.0f, 0.0f));
}

// The hair: a ball a little larger than the head, set up and back so the face shows. The
// cap sits on it.
engine::Mesh HairShape() { return m::Sphere(0.42f, kHeadSides, kHairRings); }
glm::mat4 HairAt() { return Facing(At({0, 2.36f, -0.08f}, {1.0f, 0.9f, 1.0f}), kHeadSides); }

// One horizontal outline of a torso band: a rectangle with its corners cut by `chamfer`.
struct Ring {
  float y, hx, hz, chamfer;
};

// The ring's eight corners, counter-clockwise seen from above.
std::array<vec3, 8> Corners(const Ring& r) {
  const float cx = r.hx - r.chamfer, cz = r.hz - r.chamfer;
  return {vec3(r.hx, r.y, cz),   vec3(r.hx, r.y, -cz),  vec3(cx, r.y, -r.hz), vec3(-cx, r.y, -r.hz),
          vec3(-r.hx, r.y, -cz), vec3(-r.hx, r.y, cz),  vec3(-cx, r.y, r.hz), vec3(cx, r.y, r.hz)};
}

// Each vertex takes the mean of the faces around it, so a few flat faces shade as one
// rounded surface.
void Smooth(engine::Mesh& mesh) {
  for (engine::Vertex& v : mesh.vertices) v.normal = vec3(0.0f);
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    engine::Vertex& a = mesh.vertices[mesh.indices[t]];
    engine::Vertex& b = mesh.vertices[mesh.indices[t + 1]];
    engine::Vertex& c = mesh.vertices[mesh.indices[t + 2]];
    const vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    a.normal += n, b.normal += n, c.normal += n;
  }
  for (engine::Vertex& v : mesh.vertices) {
    v.normal = glm::length(v.normal) > 0.0f ? glm::normalize(v.normal) : vec3(0.0f, 1.0f, 0.0f);
  }
}

// A band between rings, open at both ends, optionally closed on top by the last ring.
engine::Mesh Band(std::initializer_list<Ring> rings, bool top) {
  engine::Mesh band;
  for (const Ring& r : rings) {
    for (const vec3& p : Corners(r)) band.vertices.push_back({p, vec3(0.0f, 1.0f, 0.0f), m::kWhite, vec2(0.0f)});
  }
  const auto n = static_cast<uint32_t>(rings.size());
  for (uint32_t j = 0; j + 1 < n; ++j) {
    for (uint32_t k = 0; k < 8; ++k) {
      const uint32_t lo = j * 8 + k, lo1 = j * 8 + (k + 1) % 8;
      band.indices.insert(band.indices.end(), {lo, lo1, lo1 + 8, lo, lo1 + 8, lo + 8});
    }
  }
  if (top) {
    const uint32_t last = (n - 1) * 8;
    for (uint32_t k = 1; k + 1 < 8; ++k) band.indices.insert(band.indices.end(), {last, last + k, last + k + 1});
  }
  Smooth(band);
  band.Commit();
  return band;
}

// A part of the figure being put together: its shapes, and the closed convex ones among
// them that hide whatever lies wholly inside them (an open shape hides nothing: its
// planes would reach past its open end).
struct Figure {
  engine::Mesh mesh;
  std::vector<m::ConvexSolid> solids;

  // A shape coloured by one palette cell, placed by t.
  void Add(engine::Mesh part, FigurePart look, const glm::mat4& t) {
    const vec2 uv = FigurePartUv(look);
    for (engine::Vertex& v : part.vertices) v.uv = uv;
    mesh.Append(part, t);
  }
  // The same for a closed convex shape, which then hides what is buried in it.
  void AddSolid(engine::Mesh part, FigurePart look, const glm::mat4& t) {
    engine::Mesh placed;
    placed.Append(part, t);
    solids.emplace_back(placed);
    Add(std::move(part), look, t);
  }
  engine::Mesh Done() {
    m::DropDownAndBuried(mesh, solids, kDownCosine);
    return std::move(mesh);
  }
};

// Where a ray from `from` along `dir` meets the mesh first, with that face's normal.
bool Hit(const engine::Mesh& mesh, const vec3& from, const vec3& dir, vec3& point, vec3& normal) {
  float best = 1e9f;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const vec3& a = mesh.vertices[mesh.indices[t]].position;
    const vec3& b = mesh.vertices[mesh.indices[t + 1]].position;
    const vec3& c = mesh.vertices[mesh.indices[t + 2]].position;
    const vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    if (std::fabs(det) < 1e-9f) continue;
    const vec3 s = from - a;
    const float u = glm::dot(s, p) / det;
    const vec3 q = glm::cross(s, e1);
    const float v = glm::dot(dir, q) / det, d = glm::dot(e2, q) / det;
    if (u < 0.0f || v < 0.0f || u + v > 1.0f || d <= 0.0f || d >= best) continue;
    best = d;
    point = from + dir * d;
    normal = glm::normalize(glm::cross(e1, e2));
  }
  return best < 1e9f;
}

// An eye painted on the face: a small quad lying just off the head's face where the ray
// from the head's middle towards `aim` leaves it.
void Eye(Figure& f, const engine::Mesh& head, const vec3& centre, const vec3& aim) {
  vec3 point(0.0f), normal(0.0f, 0.0f, 1.0f);
  if (!Hit(head, centre, glm::normalize(aim - centre), point, normal)) return;
  const vec3 across = glm::normalize(glm::cross(vec3(0.0f, 1.0f, 0.0f), normal));
  const vec3 up = glm::cross(normal, across);
  const vec3 o = point + normal * 0.012f;
  const float w = 0.055f, h = 0.08f;
  engine::Mesh eye;
  for (const vec2 c : {vec2(-w, -h), vec2(w, -h), vec2(w, h), vec2(-w, h)}) {
    eye.vertices.push_back({o + across * c.x + up * c.y, normal, m::kWhite, vec2(0.0f)});
  }
  eye.indices = {0, 1, 2, 0, 2, 3};
  f.Add(std::move(eye), FigurePart::Eyes, glm::mat4(1.0f));
}

}  // namespace

glm::vec2 FigurePartUv(FigurePart part) {
  const int i = static_cast<int>(part);
  return {(static_cast<float>(i % kColumns) + 0.5f) / kColumns, (static_cast<float>(i / kColumns) + 0.5f) / kRows};
}

engine::Mesh BuildFigureBody() {
  Figure f;
  // Hips in the trousers' colour with a belt, then the shirt, narrower at its hem so the
  // belt shows, with rounded shoulders. The belt's top closes the gap under the hem; the
  // hips' top lies inside the belt and no band's bottom is ever seen.
  f.Add(Band({{0.93f, 0.37f, 0.23f, 0.1f}, {1.2f, 0.37f, 0.23f, 0.1f}}, false), FigurePart::Trousers, glm::mat4(1.0f));
  f.Add(Band({{1.16f, 0.38f, 0.24f, 0.1f}, {1.24f, 0.38f, 0.24f, 0.1f}}, true), FigurePart::Belt, glm::mat4(1.0f));
  f.Add(Band({{1.235f, 0.37f, 0.23f, 0.12f}, {1.68f, 0.4f, 0.25f, 0.14f}, {1.83f, 0.3f, 0.15f, 0.1f}}, true),
        FigurePart::Shirt, glm::mat4(1.0f));
  // A big round head with the hair over it and the eyes on its face.
  const vec3 headAt(0, 2.25f, 0);
  engine::Mesh head;
  head.Append(m::Sphere(0.4f, kHeadSides, kHeadRings), Facing(At(headAt), kHeadSides));
  f.AddSolid(head, FigurePart::Skin, glm::mat4(1.0f));
  f.AddSolid(HairShape(), FigurePart::Hair, HairAt());
  for (float side : {-1.0f, 1.0f}) Eye(f, head, headAt, {0.14f * side, 2.28f, 0.4f});
  return f.Done();
}

engine::Mesh BuildFigureArm() {
  Figure f;
  f.AddSolid(m::Capsule(0.13f, 0.5f, kLimbSides, 1), FigurePart::Shirt, Facing(At({0, -0.2f, 0}), kLimbSides));
  // Forearm and hand in one, coming out of the sleeve.
  f.Add(m::Capsule(0.115f, 0.68f, kLimbSides, 1), FigurePart::Skin, Facing(At({0, -0.53f, 0}), kLimbSides));
  return f.Done();
}

engine::Mesh BuildFigureLeg() {
  Figure f;
  // The shoe stands a little forward of the leg, flat on the ground at y = -hip; the leg
  // is a tube whose ends stay hidden in the hips and the shoe.
  f.AddSolid(m::Box({0.3f, 0.16f, 0.46f}), FigurePart::Shoes, At({0, -kFigureHip.y + 0.08f, 0.08f}));
  f.Add(m::Cylinder(0.18f, 0.98f, kLimbSides, m::kWhite, false), FigurePart::Trousers,
        Facing(At({0, -0.45f, 0}), kLimbSides));
  return f.Done();
}

engine::Mesh BuildFigureCap() {
  Figure f;
  // The cap always sits on the hair, which hides whatever of it lies inside.
  engine::Mesh hair;
  hair.Append(HairShape(), HairAt());
  f.solids.emplace_back(hair);
  f.AddSolid(m::Sphere(0.45f, kHeadSides, kHairRings), FigurePart::Cap,
             Facing(At({0, 2.42f, -0.06f}, {1.0f, 0.72f, 1.0f}), kHeadSides));
  // The peak is a plate seen from above; its edge is thinner than a pixel.
  f.Add(Band({{2.485f, 0.3f, 0.27f, 0.15f}}, true), FigurePart::Cap, At({0, 0, 0.34f}));
  f.Add(m::Sphere(0.07f, 3, 2), FigurePart::Belt, At({0, 2.75f, -0.06f}));
  return f.Done();
}

void RegisterFigureMeshes() {
  engine::MeshLibrary::Register("HumanBody", std::make_shared<const engine::Mesh>(BuildFigureBody()));
  engine::MeshLibrary::Register("HumanArm", std::make_shared<const engine::Mesh>(BuildFigureArm()));
  engine::MeshLibrary::Register("HumanLeg", std::make_shared<const engine::Mesh>(BuildFigureLeg()));
  engine::MeshLibrary::Register("HumanCap", std::make_shared<const engine::Mesh>(BuildFigureCap()));
}

}  // namespace lapyard
