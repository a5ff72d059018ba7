// Telling hidden faces: what lies inside a convex solid, and what faces down.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/HiddenFaces.h"
#include "engine/render/mesh/MeshBuilder.h"

namespace engine::test {
namespace {

TEST(HiddenFaces, APointIsInsideAConvexSolidOnlyDeeperThanTheMargin) {
  Mesh box;
  box.Append(meshes::Box({2, 1, 4}), glm::translate(glm::mat4(1.0f), {0, 0.5f, 0}));
  const meshes::ConvexSolid solid(box);
  struct Case {
    glm::vec3 p;
    bool inside;
  };
  const Case cases[] = {{{0, 0.5f, 0}, true},      {{0.99f, 0.5f, 1.99f}, true}, {{1.0f, 0.5f, 0}, false},
                        {{0, 1.0f, 0}, false},     {{0, 1.5f, 0}, false},        {{0, 0.5f, -2.5f}, false}};
  for (const Case& c : cases) EXPECT_EQ(solid.Contains(c.p), c.inside) << c.p.x << "," << c.p.y << "," << c.p.z;
  // A triangle counts as inside only with all three corners inside.
  const std::vector<meshes::ConvexSolid> solids{solid};
  EXPECT_TRUE(meshes::InsideAny(solids, {0, 0.2f, 0}, {0.5f, 0.2f, 0}, {0, 0.8f, 1}));
  EXPECT_FALSE(meshes::InsideAny(solids, {0, 0.2f, 0}, {0.5f, 0.2f, 0}, {0, 1.8f, 1}));
  EXPECT_FALSE(meshes::InsideAny({}, {0, 0.2f, 0}, {0.5f, 0.2f, 0}, {0, 0.8f, 1}));
  // A sphere's solid is the polyhedron of its faces, not the round sphere.
  const meshes::ConvexSolid ball(meshes::Sphere(1.0f, 6, 3));
  EXPECT_TRUE(ball.Contains({0, 0, 0}));
  EXPECT_TRUE(ball.Contains({0, 0.98f, 0}));
  EXPECT_FALSE(ball.Contains({0.95f, 0, 0}));  // inside the round sphere, outside its faces
}

TEST(HiddenFaces, FacingDownDependsOnTheWindingAndTheTilt) {
  struct Case {
    glm::vec3 a, b, c;
    bool down;
  };
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, true},       // counter-clockwise from below
      {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, false},      // the same seen from above
      {{0, 0, 0}, {1, 0, 0}, {0, -0.3f, 1}, true},   // tilted about 17 degrees
      {{0, 0, 0}, {1, 0, 0}, {0, -1.0f, 1}, false},  // tilted 45 degrees
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, false},      // no area
  };
  for (const Case& c : cases) EXPECT_EQ(meshes::FacesDown(c.a, c.b, c.c, 0.9f), c.down);
}

}  // namespace
}  // namespace engine::test
