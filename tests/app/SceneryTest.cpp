// The scenery keeps its props off the customers' walks, and the ground distance it measures
// with treats a walk as an open line.
#include <gtest/gtest.h>

#include <vector>

#include "scene/LapPolyline.h"
#include "scene/SceneryBuilder.h"

namespace lapyard {
namespace {

TEST(Scenery, GroundDistanceToOpenAndClosedLines) {
  // An L on the ground; closed, it gains the side from (10, 10) back to (0, 0).
  const std::vector<glm::vec3> line = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
  struct Case {
    glm::vec3 p;
    float open, closed;
  };
  const Case cases[] = {
      {{5, 7, -2}, 2, 2},      // beside the first side; height does not count
      {{3, 0, 7}, 7, 2.828f},  // near the closing side only
      {{-3, 0, -4}, 5, 5},     // past the start
      {{10, 0, 14}, 4, 4},     // past the end
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GroundDistance(c.p, line, false), c.open, 1e-3f) << c.p.x << ", " << c.p.z;
    EXPECT_NEAR(GroundDistance(c.p, line), c.closed, 1e-3f) << c.p.x << ", " << c.p.z;
  }
  const std::vector<glm::vec3> dot = {{1, 0, 1}};
  EXPECT_NEAR(GroundDistance({4, 0, 5}, dot, false), 5.0f, 1e-4f);
  EXPECT_GT(GroundDistance({0, 0, 0}, std::vector<glm::vec3>{}, false), 1e30f);
}

// Vertices of props (standing above the ground) within `radius` of the line, in every
// mesh of the scenery.
int PropVerticesNear(const SceneryMeshes& scenery, const std::vector<glm::vec3>& line, float radius) {
  int n = 0;
  auto count = [&](const engine::Mesh& mesh) {
    for (const engine::Vertex& v : mesh.vertices) n += v.position.y > 0.5f && GroundDistance(v.position, line, false) < radius;
  };
  count(scenery.lit);
  for (const SceneryChunk& chunk : scenery.chunks) count(chunk.lit);
  return n;
}

TEST(Scenery, PropsKeepOffTheWalks) {
  // A long walk across the open land west of every circuit, away from the lot and the station.
  std::vector<glm::vec3> walk;
  for (float z = -280.0f; z <= 100.0f; z += 4.0f) walk.push_back({-20.0f, 0.0f, z});
  const std::vector<std::vector<glm::vec3>> walks = {walk};
  for (int world = 0; world < 8; ++world) {
    SCOPED_TRACE(world);
    const SceneryMeshes bare = BuildScenery(world, {});
    const SceneryMeshes walked = BuildScenery(world, {}, walks);
    EXPECT_GT(PropVerticesNear(bare, walk, 1.5f), 0) << "no props there to begin with";
    EXPECT_EQ(PropVerticesNear(walked, walk, 1.5f), 0);
    EXPECT_LT(walked.propCount, bare.propCount);
  }
}

TEST(Scenery, PropsComeInPatchesSmallEnoughToLeaveOutOffThePicture) {
  // One merged mesh of every prop would be drawn whole whenever any of it shows.
  const SceneryMeshes scenery = BuildScenery(0, {});
  int patches = 0;
  for (const SceneryChunk& chunk : scenery.chunks) {
    if (chunk.lit.vertices.empty()) continue;
    ++patches;
    const auto bounds = chunk.lit.bounds();
    EXPECT_LT(bounds.max.x - bounds.min.x, 45.0f);
    EXPECT_LT(bounds.max.z - bounds.min.z, 45.0f);
  }
  EXPECT_GT(patches, 20);
  EXPECT_EQ(PropVerticesNear(SceneryMeshes{scenery.lit, {}, {}, 0, {}}, {{-20.0f, 0.0f, -280.0f}, {-20.0f, 0.0f, 100.0f}}, 1.5f), 0)
      << "the props are in the patches, not in the ground's mesh";
}

// The plane makes its objects from the shape alone and builds the meshes when they are
// first drawn: the shape must say of every patch what the meshes hold.
TEST(Scenery, TheShapeNamesTheSamePatchesAsTheMeshesWithoutAVertexOfThem) {
  const std::vector<std::vector<glm::vec3>> walks = {{{30, 0, -60}, {60, 0, -20}, {90, 0, 10}}};
  int glowPatches = 0;
  for (int world = 0; world < 8; ++world) {
    SCOPED_TRACE(world);
    const SceneryMeshes full = BuildScenery(world, {}, walks);
    const SceneryMeshes shape = BuildScenery(world, {}, walks, SceneryDetail::PropShape);
    ASSERT_EQ(shape.chunks.size(), full.chunks.size());
    EXPECT_EQ(shape.propCount, full.propCount);
    EXPECT_EQ(shape.glow.vertices.empty(), full.glow.vertices.empty());
    for (size_t i = 0; i < full.chunks.size(); ++i) {
      EXPECT_EQ(shape.chunks[i].hasLit, !full.chunks[i].lit.vertices.empty()) << "patch " << i;
      EXPECT_EQ(shape.chunks[i].hasGlow, !full.chunks[i].glow.vertices.empty()) << "patch " << i;
      EXPECT_EQ(full.chunks[i].hasLit, !full.chunks[i].lit.vertices.empty()) << "patch " << i;
      EXPECT_TRUE(shape.chunks[i].lit.vertices.empty() && shape.chunks[i].glow.vertices.empty()) << "patch " << i;
      glowPatches += shape.chunks[i].hasGlow;
    }
  }
  EXPECT_GT(glowPatches, 0) << "some world's props glow";
}

TEST(Scenery, NoFacesTurnedToTheGroundOrUnderIt) {
  // The camera always looks down from high above: such faces would only cost their drawing.
  for (int world = 0; world < 8; ++world) {
    SCOPED_TRACE(world);
    const SceneryMeshes scenery = BuildScenery(world, {});
    int faces = 0, down = 0, buried = 0;
    // The ground itself lies just under the props' ground, so only they are held to it.
    auto check = [&](const engine::Mesh& mesh, bool props) {
      for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3& a = mesh.vertices[mesh.indices[t]].position;
        const glm::vec3& b = mesh.vertices[mesh.indices[t + 1]].position;
        const glm::vec3& c = mesh.vertices[mesh.indices[t + 2]].position;
        const glm::vec3 n = glm::cross(b - a, c - a);
        ++faces;
        down += n.y < -0.99f * glm::length(n);
        buried += props && a.y < -0.01f && b.y < -0.01f && c.y < -0.01f;
      }
    };
    check(scenery.lit, false);
    check(scenery.glow, false);
    for (const SceneryChunk& chunk : scenery.chunks) {
      check(chunk.lit, true);
      check(chunk.glow, true);
    }
    EXPECT_GT(faces, 0);
    EXPECT_EQ(down, 0);
    EXPECT_EQ(buried, 0);
  }
}

}  // namespace
}  // namespace lapyard
