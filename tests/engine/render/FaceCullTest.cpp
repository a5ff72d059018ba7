// Leaving out the faces a camera confined to a box never sees from the front.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/render/MeshChecks.h"
#include "engine/render/mesh/FaceCull.h"
#include "engine/render/mesh/MeshBuilder.h"

namespace engine::test {
namespace {

// The directions of the faces left of a cube, as (x, y, z) of their normals.
std::set<std::tuple<int, int, int>> FacesLeft(const Mesh& m) {
  std::set<std::tuple<int, int, int>> out;
  for (const Vertex& v : m.vertices) {
    out.insert({static_cast<int>(std::lround(v.normal.x)), static_cast<int>(std::lround(v.normal.y)),
                static_cast<int>(std::lround(v.normal.z))});
  }
  return out;
}

TEST(FaceCull, ACubeKeepsTheFacesSomeEyeSeesFromTheFront) {
  using Faces = std::set<std::tuple<int, int, int>>;
  struct Case {
    const char* name;
    Aabb eyes;
    Faces left;
  };
  const Case cases[] = {
      // Straight above: the four sides are edge-on from the middle of the box, so they stay.
      {"high above", {{-1, 10, -1}, {1, 20, 1}}, {{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
      {"above and in front", {{-1, 10, 10}, {1, 20, 20}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}}},
      {"above, in front, to the right", {{10, 10, 10}, {20, 20, 20}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
      // A box reaching round the cube sees every face.
      {"all round", {{-20, -20, -20}, {20, 20, 20}}, {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh cube = meshes::Box({2, 2, 2});
    meshes::DropFacesAwayFrom(cube, c.eyes);
    EXPECT_EQ(FacesLeft(cube), c.left);
    EXPECT_EQ(cube.triangleCount(), 2 * c.left.size());
    EXPECT_EQ(cube.vertices.size(), 4 * c.left.size()) << "the vertices of dropped faces go with them";
    EXPECT_EQ(FacingFaults(cube), 0);
    for (uint32_t i : cube.indices) ASSERT_LT(i, cube.vertices.size());
  }
}

TEST(FaceCull, EdgeOnAndDegenerateFacesStay) {
  // An eye half a unit behind a face's plane still sees it within the margin.
  const glm::vec3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);  // faces +z
  EXPECT_FALSE(meshes::FacesAwayFrom(a, b, c, Aabb{{0, 0, -0.4f}, {1, 1, -0.3f}}));
  EXPECT_TRUE(meshes::FacesAwayFrom(a, b, c, Aabb{{0, 0, -5}, {1, 1, -1}}));
  EXPECT_FALSE(meshes::FacesAwayFrom(a, b, c, Aabb{{0, 0, -5}, {1, 1, -1}}, 2.0f));
  EXPECT_FALSE(meshes::FacesAwayFrom(a, a, c, Aabb{{0, 0, -5}, {1, 1, -1}})) << "no area, no side";
  EXPECT_FALSE(meshes::FacesAwayFrom(a, b, c, Aabb{})) << "no eyes, nothing known";
}

}  // namespace
}  // namespace engine::test
