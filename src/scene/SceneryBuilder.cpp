#include "scene/SceneryBuilder.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/FaceCull.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "scene/LapPolyline.h"
#include "scene/StationLayout.h"
#include "scene/WorldLook.h"

namespace lapyard {
namespace {

namespace m = engine::meshes;
using glm::vec3;
using glm::vec4;

constexpr vec4 C(float r, float g, float b) { return {r, g, b, 1.0f}; }

// A well-mixed hash of the cell and the world: the same scenery on every run.
float Hash01(int a, int b, int c) {
  uint32_t h = static_cast<uint32_t>(a) * 0x8da6b343u ^ static_cast<uint32_t>(b) * 0xd8163841u ^
               static_cast<uint32_t>(c) * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000u);
}

glm::mat4 At(const vec3& p, float yawDeg = 0.0f, const vec3& scale = vec3(1.0f)) {
  glm::mat4 t = glm::translate(glm::mat4(1.0f), p);
  t = glm::rotate(t, glm::radians(yawDeg), vec3(0, 1, 0));
  return glm::scale(t, scale);
}

vec4 Shade(const vec4& c, float f) { return {glm::clamp(vec3(c) * f, vec3(0.0f), vec3(1.0f)), c.a}; }

// The camera looks down on every world from somewhere in kCameraRegion: a prop's face
// turned away from all of it (to the ground, or away from the station's side), or wholly
// under the ground, is never in a picture.
void DropUnseenFaces(engine::Mesh& mesh) {
  engine::meshes::DropTriangles(mesh, [](const vec3& a, const vec3& b, const vec3& c) {
    constexpr float kUnderGround = -1e-3f;
    if (a.y < kUnderGround && b.y < kUnderGround && c.y < kUnderGround) return true;
    return engine::meshes::FacesAwayFrom(a, b, c, kCameraRegion);
  });
}

struct Builder {
  SceneryMeshes& out;
  const WorldLook& look;
  // Where the parts go: the whole scene's meshes, or a chunk of props.
  engine::Mesh* lit = &out.lit;
  engine::Mesh* glow = &out.glow;

  void Box(const vec3& centre, const vec3& size, const vec4& colour, float yaw = 0.0f) {
    lit->Append(m::Box(size, colour), At(centre, yaw));
  }
  void GlowBox(const vec3& centre, const vec3& size, const vec4& colour, float yaw = 0.0f) {
    glow->Append(m::Box(size, colour), At(centre, yaw));
  }

  // Square slabs with joints between them, each a shade lighter or darker than the next,
  // so the ground under the station reads as paving and not as a flat sheet.
  void StationPad(int world, const vec3& centre, float size) {
    const WorldLight& light = LightOf(world);
    constexpr int kSlabs = 8;
    constexpr float kJoint = 0.35f;
    Box(centre, vec3(size, 0.06f, size), light.padSeam);
    const float step = size / static_cast<float>(kSlabs);
    for (int i = 0; i < kSlabs; ++i) {
      for (int j = 0; j < kSlabs; ++j) {
        const float shade = 0.93f + 0.12f * Hash01(i, j, world * 5 + 17);
        const vec3 at = centre + vec3((static_cast<float>(i) + 0.5f) * step - size * 0.5f, 0.035f,
                                      (static_cast<float>(j) + 0.5f) * step - size * 0.5f);
        lit->Append(m::Plane(step - kJoint, step - kJoint, 1, 1, Shade(light.pad, shade)), At(at));
      }
    }
  }

  // The station's sign on the shop's roof, turned to the camera: a chequered flag over a
  // board in the roof's colour, read from across the circuit without a word on it.
  void StationSign(const vec3& base) {
    constexpr float kWidth = 12.0f, kHeight = 4.2f;
    const float yaw = -25.0f;  // square to the camera's view of the station
    const glm::mat4 frame = At(base, yaw);
    auto put = [&](const vec3& centre, const vec3& size, const vec4& colour) {
      lit->Append(m::Box(size, colour), frame * At(centre));
    };
    for (float x : {-kWidth * 0.35f, kWidth * 0.35f}) put(vec3(x, 1.2f, 0.0f), vec3(0.5f, 2.4f, 0.5f), C(0.30f, 0.30f, 0.32f));
    put(vec3(0.0f, 2.4f + kHeight * 0.5f, 0.0f), vec3(kWidth + 0.6f, kHeight + 0.6f, 0.5f), Shade(look.roof, 0.75f));
    put(vec3(0.0f, 2.4f + kHeight * 0.5f, 0.3f), vec3(kWidth, kHeight, 0.2f), C(0.96f, 0.94f, 0.88f));
    // Chequered flags left and right, a car between them.
    constexpr int kCols = 4, kRows = 3;
    constexpr float kSquare = 0.8f;
    for (float side : {-1.0f, 1.0f}) {
      for (int c = 0; c < kCols; ++c) {
        for (int r = 0; r < kRows; ++r) {
          const vec3 at(side * (kWidth * 0.5f - 0.6f - (static_cast<float>(c) + 0.5f) * kSquare),
                        2.4f + kHeight * 0.5f + (static_cast<float>(r) - 1.0f) * kSquare, 0.45f);
          put(at, vec3(kSquare, kSquare, 0.1f), (c + r) % 2 ? C(0.95f, 0.95f, 0.95f) : C(0.10f, 0.10f, 0.12f));
        }
      }
    }
    const float mid = 2.4f + kHeight * 0.5f;
    put(vec3(0.0f, mid - 0.2f, 0.45f), vec3(3.4f, 1.0f, 0.1f), look.roof);
    put(vec3(0.1f, mid + 0.55f, 0.45f), vec3(1.9f, 0.7f, 0.1f), look.roof);
    put(vec3(0.45f, mid + 0.6f, 0.5f), vec3(0.8f, 0.45f, 0.1f), C(0.55f, 0.80f, 0.95f));
    for (float x : {-1.0f, 1.0f}) put(vec3(x, mid - 0.8f, 0.5f), vec3(0.7f, 0.7f, 0.1f), C(0.12f, 0.12f, 0.14f));
  }

  // --- props, standing at p on the ground, s their size factor ---
  // Far from the camera a prop is a few pixels wide and rounder shapes show nothing there.
  // Trunks, poles and stalks lose the caps that stand on the ground or inside what they
  // carry; faces turned to the ground go afterwards, for every shape at once.
  bool far = false;
  int Detail(int nearCount, int farCount) const { return far ? farCount : nearCount; }

  void RoundTree(const vec3& p, float s, const vec4& crown) {
    lit->Append(m::Cylinder(0.5f * s, 3.0f * s, Detail(6, 5), C(0.50f, 0.34f, 0.22f), false), At(p + vec3(0, 1.5f * s, 0)));
    lit->Append(m::Sphere(2.4f * s, Detail(7, 6), Detail(4, 3), crown), At(p + vec3(0, 4.6f * s, 0)));
    lit->Append(m::Sphere(1.6f * s, Detail(6, 5), 3, Shade(crown, 1.12f)), At(p + vec3(1.1f * s, 5.8f * s, 0.6f * s)));
  }
  void Pine(const vec3& p, float s, const vec4& needles, bool snowy) {
    lit->Append(m::Cylinder(0.45f * s, 2.0f * s, Detail(6, 5), C(0.45f, 0.30f, 0.20f), false), At(p + vec3(0, 1.0f * s, 0)));
    for (int i = 0; i < 3; ++i) {
      const float k = 1.0f - 0.25f * static_cast<float>(i);
      lit->Append(Cone(2.6f * s * k, 3.4f * s * k, Detail(8, 6), needles), At(p + vec3(0, (1.6f + 2.0f * i) * s, 0)));
      if (snowy) lit->Append(Cone(1.1f * s * k, 1.4f * s * k, Detail(8, 6), C(0.97f, 0.98f, 1.0f)), At(p + vec3(0, (1.6f + 2.0f * i) * s + 2.1f * s * k, 0)));
    }
  }
  void House(const vec3& p, float s, float yaw, const vec4& wall, const vec4& roof) {
    Box(p + vec3(0, 2.0f * s, 0), vec3(6.0f, 4.0f, 5.0f) * s, wall, yaw);
    // A gable roof from two tilted slabs.
    const glm::mat4 base = At(p + vec3(0, 4.0f * s, 0), yaw);
    for (int side = -1; side <= 1; side += 2) {
      glm::mat4 t = glm::translate(base, vec3(0, 1.1f * s, 1.3f * s * side));
      t = glm::rotate(t, glm::radians(32.0f * side), vec3(1, 0, 0));
      lit->Append(m::Box(vec3(6.6f, 0.4f, 3.3f) * s, roof), t);
    }
    Box(p + vec3(0, 1.2f * s, 2.55f * s), vec3(1.2f, 2.4f, 0.1f) * s, Shade(roof, 0.7f), yaw);
  }
  void Rock(const vec3& p, float s, const vec4& colour, float yaw) {
    lit->Append(m::Sphere(1.8f * s, Detail(7, 6), Detail(4, 3), colour), At(p + vec3(0, 0.6f * s, 0), yaw, vec3(1.3f, 0.7f, 1.0f)));
  }
  void Cactus(const vec3& p, float s) {
    const vec4 green = C(0.36f, 0.62f, 0.32f);
    lit->Append(m::Capsule(0.8f * s, 7.0f * s, Detail(6, 5), 2, green), At(p + vec3(0, 3.5f * s, 0)));
    lit->Append(m::Capsule(0.55f * s, 3.0f * s, Detail(5, 4), Detail(2, 1), green), At(p + vec3(1.5f * s, 4.2f * s, 0)));
    lit->Append(m::Capsule(0.55f * s, 2.4f * s, Detail(5, 4), Detail(2, 1), green), At(p + vec3(-1.4f * s, 3.2f * s, 0)));
  }
  void Mesa(const vec3& p, float s) {
    lit->Append(m::Cylinder(6.0f * s, 5.0f * s, Detail(9, 7), C(0.80f, 0.46f, 0.30f)), At(p + vec3(0, 2.5f * s, 0)));
    lit->Append(m::Cylinder(4.8f * s, 3.0f * s, Detail(9, 7), C(0.86f, 0.55f, 0.36f)), At(p + vec3(0, 6.5f * s, 0)));
  }
  void Tower(const vec3& p, float s, float h, const vec4& neon) {
    const vec4 body = Shade(look.building, 0.7f + 0.3f * Hash01(int(p.x), int(p.z), 7));
    Box(p + vec3(0, h * 0.5f, 0), vec3(7.0f, h, 7.0f) * vec3(s, 1, s), body);
    // The bands lie on the front wall: their edges are thinner than a pixel, so only the
    // face that shows is drawn.
    const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(1, 0, 0));
    for (float y = 3.0f; y < h - 1.0f; y += 4.0f) {
      glow->Append(m::Plane(5.0f * s, 0.5f, 1, 1, neon), At(p + vec3(0, y, 3.55f * s + 0.05f)) * upright);
    }
    GlowBox(p + vec3(0, h + 0.3f, 0), vec3(7.2f * s, 0.6f, 7.2f * s), neon);
  }
  void Lamp(const vec3& p, const vec4& light) {
    lit->Append(m::Cylinder(0.25f, 6.0f, Detail(5, 4), C(0.25f, 0.26f, 0.30f), false), At(p + vec3(0, 3.0f, 0)));
    glow->Append(m::Sphere(0.8f, Detail(6, 5), Detail(3, 2), light), At(p + vec3(0, 6.3f, 0)));
  }
  void Palm(const vec3& p, float s, float yaw) {
    const glm::mat4 base = At(p, yaw);
    glm::mat4 trunk = glm::rotate(base, glm::radians(12.0f), vec3(1, 0, 0));
    // Open ends: the foot stands in the sand, the top among the leaves.
    lit->Append(m::Cylinder(0.45f * s, 8.0f * s, Detail(6, 5), C(0.62f, 0.48f, 0.30f), false), glm::translate(trunk, vec3(0, 4.0f * s, 0)));
    const glm::mat4 top = glm::translate(trunk, vec3(0, 8.0f * s, 0));
    for (int i = 0; i < 5; ++i) {
      glm::mat4 leaf = glm::rotate(top, glm::radians(72.0f * i), vec3(0, 1, 0));
      leaf = glm::rotate(leaf, glm::radians(-25.0f), vec3(1, 0, 0));
      leaf = glm::translate(leaf, vec3(0, 0, 2.2f * s));
      lit->Append(m::Box(vec3(1.3f, 0.2f, 4.4f) * s, C(0.25f, 0.66f, 0.30f)), leaf);
    }
  }
  void Umbrella(const vec3& p, const vec4& colour) {
    lit->Append(m::Cylinder(0.15f, 4.0f, Detail(5, 4), C(0.95f, 0.95f, 0.95f), false), At(p + vec3(0, 2.0f, 0)));
    lit->Append(Cone(2.8f, 1.2f, Detail(10, 8), colour), At(p + vec3(0, 3.6f, 0)));
  }
  void Volcano(const vec3& p, float s) {
    lit->Append(Cone(14.0f * s, 16.0f * s, 12, C(0.33f, 0.24f, 0.22f)), At(p));
    glow->Append(m::Cylinder(3.2f * s, 0.6f, 12, C(1.0f, 0.70f, 0.22f)), At(p + vec3(0, 13.2f * s, 0)));
  }
  void LavaPool(const vec3& p, float s) {
    glow->Append(m::Cylinder(2.6f * s, 0.1f, Detail(10, 8), C(1.0f, 0.62f, 0.16f)), At(p + vec3(0, 0.06f, 0), 0.0f, vec3(1.4f, 1, 1)));
  }
  void Dome(const vec3& p, float s, const vec4& light) {
    lit->Append(m::Dome(4.0f * s, Detail(12, 9), 3, C(0.74f, 0.77f, 0.86f)), At(p, 0.0f, vec3(1, 0.75f, 1)));
    glow->Append(m::Box(vec3(1.4f, 0.6f, 0.2f) * s, light), At(p + vec3(0, 1.0f * s, 3.9f * s)));
  }
  void Crater(const vec3& p, float s) {
    lit->Append(m::Cylinder(3.2f * s, 0.5f, Detail(10, 8), Shade(look.ground, 0.85f)), At(p + vec3(0, 0.25f, 0)));
    lit->Append(m::Cylinder(2.4f * s, 0.1f, Detail(10, 8), Shade(look.ground, 0.65f)), At(p + vec3(0, 0.52f, 0)));
  }
  void HayBale(const vec3& p, float yaw) {
    glm::mat4 t = glm::rotate(At(p + vec3(0, 1.1f, 0), yaw), glm::radians(90.0f), vec3(0, 0, 1));
    lit->Append(m::Cylinder(1.1f, 1.8f, Detail(8, 6), C(0.92f, 0.78f, 0.40f)), t);
  }

  // low: the prop stands where a tall one would hide the lot or the road from the camera.
  void Prop(const vec3& p, float r1, float r2, bool low) {
    const float s = 0.8f + 0.6f * r2;
    const float yaw = 360.0f * r2;
    switch (look.scenery) {
      case Scenery::Meadow:
        if (r1 < 0.55f) RoundTree(p, s, r2 < 0.5f ? C(0.30f, 0.62f, 0.28f) : C(0.38f, 0.70f, 0.30f));
        else if (r1 < 0.80f) Pine(p, s, C(0.22f, 0.50f, 0.30f), false);
        else House(p, 1.0f, yaw, C(0.98f, 0.94f, 0.84f), r2 < 0.5f ? C(0.85f, 0.30f, 0.25f) : C(0.30f, 0.45f, 0.75f));
        break;
      case Scenery::Desert:
        if (r1 < 0.45f) Cactus(p, s);
        else if (r1 < 0.85f) Rock(p, s * 1.4f, C(0.82f, 0.52f, 0.34f), yaw);
        else if (!low) Mesa(p, s);
        else Rock(p, s, C(0.82f, 0.52f, 0.34f), yaw);
        break;
      case Scenery::NeonCity:
        if (r1 < 0.7f) Tower(p, 1.0f, low ? 4.0f + 4.0f * r2 : 10.0f + 26.0f * r2, r2 < 0.5f ? look.kerbA : look.kerbB);
        else Lamp(p, r2 < 0.5f ? look.kerbA : look.kerbB);
        break;
      case Scenery::Snow:
        if (r1 < 0.75f) Pine(p, s, C(0.20f, 0.42f, 0.36f), true);
        else if (r1 < 0.9f) Rock(p, s, C(0.75f, 0.80f, 0.88f), yaw);
        else House(p, 1.0f, yaw, C(0.72f, 0.48f, 0.32f), C(0.96f, 0.97f, 1.0f));
        break;
      case Scenery::Beach:
        if (r1 < 0.6f) Palm(p, s, yaw);
        else if (r1 < 0.85f) Umbrella(p, r2 < 0.33f ? C(0.95f, 0.35f, 0.35f) : r2 < 0.66f ? C(0.98f, 0.82f, 0.25f) : C(0.30f, 0.60f, 0.95f));
        else Rock(p, s, C(0.70f, 0.66f, 0.60f), yaw);
        break;
      case Scenery::Volcano:
        if (r1 < 0.12f && !low) Volcano(p, s);
        else if (r1 < 0.55f) Rock(p, s * 1.3f, C(0.22f, 0.18f, 0.18f), yaw);
        else if (r1 < 0.8f) LavaPool(p, s);
        else Pine(p, s * 0.8f, C(0.18f, 0.15f, 0.14f), false);
        break;
      case Scenery::Autumn:
        if (r1 < 0.7f) {
          const vec4 crowns[3] = {C(0.92f, 0.50f, 0.15f), C(0.85f, 0.25f, 0.15f), C(0.95f, 0.75f, 0.20f)};
          RoundTree(p, s, crowns[static_cast<int>(r2 * 2.999f)]);
        } else if (r1 < 0.88f) HayBale(p, yaw);
        else House(p, 1.0f, yaw, C(0.90f, 0.82f, 0.66f), C(0.55f, 0.25f, 0.20f));
        break;
      case Scenery::Moon:
        if (r1 < 0.5f) Crater(p, s * 1.3f);
        else if (r1 < 0.8f) Dome(p, s, look.kerbA);
        else Lamp(p, C(0.70f, 0.95f, 1.0f));
        break;
    }
  }
};

}  // namespace

engine::Mesh Cone(float radius, float height, int segments, const glm::vec4& colour) {
  engine::Mesh mesh;
  segments = segments < 3 ? 3 : segments;
  const float slope = radius / height;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(segments);
    const float am = 0.5f * (a0 + a1);
    const vec3 n = glm::normalize(vec3(std::sin(am), slope, std::cos(am)));
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({vec3(radius * std::sin(a0), 0, radius * std::cos(a0)), n, colour, {0, 0}});
    mesh.vertices.push_back({vec3(radius * std::sin(a1), 0, radius * std::cos(a1)), n, colour, {1, 0}});
    mesh.vertices.push_back({vec3(0, height, 0), n, colour, {0.5f, 1}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
  }
  mesh.Commit();
  return mesh;
}

engine::Mesh BuildParkMarker() {
  engine::Mesh mesh;
  const vec4 paint{0.96f, 0.96f, 0.92f, 1.0f};
  // Space 4 wide and 8 deep: side lines shared with the neighbours look like one line.
  mesh.Append(m::Box(vec3(0.25f, 0.04f, 6.6f), paint), At(vec3(-1.95f, 0.02f, 0.0f)));
  mesh.Append(m::Box(vec3(0.25f, 0.04f, 6.6f), paint), At(vec3(1.95f, 0.02f, 0.0f)));
  mesh.Append(m::Box(vec3(4.15f, 0.04f, 0.25f), paint), At(vec3(0.0f, 0.02f, -3.2f)));
  mesh.Commit();
  return mesh;
}

void RegisterLotPictures() {
  for (int n = 1; n <= kParkSpaceCount; ++n) {
    engine::MeshLibrary::Register("Env/LotPicture" + std::to_string(n), std::make_shared<const engine::Mesh>(BuildLotPicture(n)));
  }
}

engine::Mesh BuildLotPicture(int spaces) {
  engine::Mesh mesh;
  mesh.Append(m::Box(vec3(1.5f, 1.05f, 0.08f), C(0.14f, 0.15f, 0.18f)), At(vec3(0.0f)));
  for (int i = 0; i < kParkSpaceCount; ++i) {
    const vec4 lamp = i < spaces ? C(0.35f, 0.95f, 0.45f) : C(0.32f, 0.34f, 0.38f);
    // Space 0 stands at the lot's front right: the picture shows the lot as the camera does.
    const float x = 0.55f - 0.22f * static_cast<float>(i % 6);
    const float y = -0.33f + 0.22f * static_cast<float>(i / 6);
    mesh.Append(m::Box(vec3(0.16f, 0.16f, 0.04f), lamp), At(vec3(x, y, 0.05f)));
  }
  mesh.Commit();
  return mesh;
}

SceneryMeshes BuildScenery(int world, std::span<const std::vector<glm::vec3>> laps,
                           std::span<const std::vector<glm::vec3>> walks, SceneryDetail detail) {
  SceneryMeshes out;
  const WorldLook& look = LookOf(world);
  Builder b{out, look};

  // Ground far enough that a camera tilted down never sees past it.
  out.lit.Append(m::Plane(1400.0f, 1400.0f, 1, 1, look.ground), At(vec3(150.0f, -0.05f, -150.0f)));
  // Soft patches of a second ground colour break the flat field up.
  for (int i = 0; i < 14; ++i) {
    const float x = -10.0f + 250.0f * Hash01(i, world, 11);
    const float z = -200.0f + 280.0f * Hash01(i, world, 12);
    const float r = 8.0f + 14.0f * Hash01(i, world, 13);
    out.lit.Append(m::Cylinder(r, 0.04f, 14, look.groundPatch), At(vec3(x, -0.03f, z), 0.0f, vec3(1.0f, 1.0f, 0.7f)));
  }

  // The lot: asphalt with a pale border, and its drive to the join point.
  const vec4 asphalt = Shade(look.road, 1.1f);
  b.Box(vec3((kLotBox.minX + kLotBox.maxX) * 0.5f, 0.0f, (kLotBox.minZ + kLotBox.maxZ) * 0.5f),
        vec3(kLotBox.maxX - kLotBox.minX + 1.2f, 0.04f, kLotBox.maxZ - kLotBox.minZ + 1.2f), C(0.85f, 0.85f, 0.82f));
  b.Box(vec3((kLotBox.minX + kLotBox.maxX) * 0.5f, 0.01f, (kLotBox.minZ + kLotBox.maxZ) * 0.5f),
        vec3(kLotBox.maxX - kLotBox.minX, 0.05f, kLotBox.maxZ - kLotBox.minZ), asphalt);

  // The station: a shop at the back, a canopy on pillars over the queue, a sign on top.
  b.StationPad(world, vec3(84.0f, 0.02f, 20.0f), 34.0f);
  b.Box(vec3(84.0f, 5.5f, 17.0f), vec3(16.0f, 11.0f, 18.0f), look.building);
  b.Box(vec3(84.0f, 11.4f, 17.0f), vec3(17.0f, 0.8f, 19.0f), look.roof);
  b.Box(vec3(84.0f, 3.0f, 26.05f), vec3(6.0f, 6.0f, 0.2f), C(0.55f, 0.80f, 0.95f));
  b.Box(vec3(100.0f, 9.0f, 22.0f), vec3(16.0f, 0.8f, 24.0f), look.roof);
  for (float px : {93.5f, 106.5f}) {
    for (float pz : {11.5f, 32.5f}) b.Box(vec3(px, 4.5f, pz), vec3(0.8f, 9.0f, 0.8f), C(0.92f, 0.92f, 0.94f));
  }
  b.Box(vec3(100.0f, 9.9f, 10.3f), vec3(14.0f, 1.0f, 0.4f), look.kerbA);
  b.StationSign(vec3(84.0f, 11.8f, 22.0f));
  // The booth under the floating earnings, at the road's reward point.
  b.Box(vec3(86.5f, 2.5f, -4.5f), vec3(4.0f, 5.0f, 3.0f), look.building);
  b.Box(vec3(86.5f, 5.3f, -4.5f), vec3(5.0f, 0.6f, 4.0f), look.roof);

  // Props on a jittered grid, clear of everything the game needs to show or cross.
  constexpr float kCell = 13.0f;
  // The props come in chunks of 2 × 2 cells, each its own mesh, so the renderer leaves out
  // the many that are off the picture instead of drawing the whole land every frame.
  constexpr int kColumns = 24, kRows = 32, kChunkCells = 2;
  constexpr int kChunkRows = (kRows + kChunkCells - 1) / kChunkCells;
  out.chunks.resize(static_cast<size_t>(((kColumns + kChunkCells - 1) / kChunkCells) * kChunkRows));
  const bool shapeOnly = detail == SceneryDetail::PropShape;
  engine::Mesh propLit, propGlow;
  // The grid covers what the camera sees: the near ground round the station and, towards
  // the top of the picture, the land far beyond the circuit.
  for (int gx = 0; gx < kColumns; ++gx) {
    for (int gz = 0; gz < kRows; ++gz) {
      const float r0 = Hash01(gx, gz, world * 3 + 1);
      if (r0 < 0.35f) continue;  // open land between the props
      const float x = -40.0f + kCell * (static_cast<float>(gx) + Hash01(gx, gz, world * 3 + 2));
      const float z = -290.0f + kCell * (static_cast<float>(gz) + Hash01(gx, gz, world * 3 + 3));
      const vec3 p(x, 0.0f, z);
      if (kLotBox.Contains(x, z, 8.0f) || kStationBox.Contains(x, z, 8.0f) || kCustomerCorner.Contains(x, z, 4.0f)) continue;
      bool clear = true;
      for (const auto& lap : laps) {
        if (GroundDistance(p, lap) < 11.0f) {
          clear = false;
          break;
        }
      }
      for (const auto& walk : walks) {
        if (!clear || GroundDistance(p, walk, false) < 7.0f) {
          clear = false;
          break;
        }
      }
      if (!clear) continue;
      SceneryChunk& chunk = out.chunks[static_cast<size_t>((gx / kChunkCells) * kChunkRows + gz / kChunkCells)];
      b.lit = shapeOnly ? &propLit : &chunk.lit;
      b.glow = shapeOnly ? &propGlow : &chunk.glow;
      b.far = glm::distance(p, kViewpoint) > kFarDetailDistance;
      if (b.far) out.farProps.push_back(p);
      b.Prop(p, Hash01(gx, gz, world * 7 + 5), Hash01(gx, gz, world * 7 + 6), kStageBox.Contains(x, z));
      ++out.propCount;
      if (shapeOnly) {
        // Faces are dropped one by one, so a chunk keeps something exactly when one of its
        // props does.
        DropUnseenFaces(propLit);
        DropUnseenFaces(propGlow);
        chunk.hasLit = chunk.hasLit || !propLit.vertices.empty();
        chunk.hasGlow = chunk.hasGlow || !propGlow.vertices.empty();
        propLit.Clear();
        propGlow.Clear();
      }
    }
  }
  // The ground, the lot and the station are seen from the same places as the props.
  engine::meshes::DropFacesAwayFrom(out.lit, kCameraRegion);
  engine::meshes::DropFacesAwayFrom(out.glow, kCameraRegion);
  for (SceneryChunk& chunk : out.chunks) {
    if (shapeOnly) continue;
    DropUnseenFaces(chunk.lit);
    DropUnseenFaces(chunk.glow);
    chunk.hasLit = !chunk.lit.vertices.empty();
    chunk.hasGlow = !chunk.glow.vertices.empty();
  }
  return out;
}

}  // namespace lapyard
