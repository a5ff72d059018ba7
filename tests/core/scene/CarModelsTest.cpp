// The cars' models as built from their data: light enough for a full lot, with no face
// nobody sees, each standing on the ground and each telling itself apart from the others.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshChecks.h"
#include "engine/res/Resources.h"
#include "scene/CarModels.h"

namespace lapyard {
namespace {

// A full lot is 24 cars: on average a model stays within this many triangles, and no
// single one passes the limit, so the lot never costs the frame more than it was made for.
constexpr size_t kCarAverageTriangles = 350;
constexpr size_t kCarTriangleLimit = 450;
// Faces turned further down than this are never seen from the camera high above.
constexpr float kUnseenDownCosine = 0.97f;

struct Model {
  std::string name;
  engine::Mesh mesh;
};

std::vector<Model> AllModels() {
  engine::Resources::SetRoot(LAPYARD_DATA_DIR);
  const nlohmann::json* data = engine::Resources::LoadTemplate(kCarModelsResource);
  std::vector<Model> models;
  if (!data) return models;
  for (const auto& [name, record] : data->items()) models.push_back({name, BuildCarMesh(ParseCarStyle(record, name))});
  return models;
}

glm::vec3 FaceNormal(const engine::Mesh& m, size_t t) {
  const glm::vec3& a = m.vertices[m.indices[t]].position;
  return glm::normalize(glm::cross(m.vertices[m.indices[t + 1]].position - a, m.vertices[m.indices[t + 2]].position - a));
}

TEST(CarModels, EveryModelIsLightStandsOnTheGroundAndBuildsNoFaceNobodySees) {
  const std::vector<Model> models = AllModels();
  ASSERT_GE(models.size(), 30u);
  size_t all = 0;
  for (const Model& model : models) {
    SCOPED_TRACE(model.name);
    const engine::Mesh& m = model.mesh;
    all += m.triangleCount();
    EXPECT_LE(m.triangleCount(), kCarTriangleLimit);
    EXPECT_NEAR(m.bounds().min.y, 0.0f, 0.01f) << "the wheels stand on the ground";
    EXPECT_EQ(engine::test::FacingFaults(m), 0) << "a face turned against its normals";
    int down = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) down += FaceNormal(m, t).y < -kUnseenDownCosine;
    EXPECT_EQ(down, 0) << "faces turned down";
    std::vector<bool> used(m.vertices.size(), false);
    for (uint32_t i : m.indices) used[i] = true;
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "vertices left over from faces taken out";
  }
  EXPECT_LE(all / models.size(), kCarAverageTriangles);
}

// The colour covering most of a model: its paint, as a player sees it from afar.
glm::vec3 MainColour(const engine::Mesh& m) {
  std::map<std::tuple<int, int, int>, float> area;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const engine::Vertex& a = m.vertices[m.indices[t]];
    const float size = glm::length(glm::cross(m.vertices[m.indices[t + 1]].position - a.position,
                                              m.vertices[m.indices[t + 2]].position - a.position));
    area[{int(a.colour.r * 255.0f), int(a.colour.g * 255.0f), int(a.colour.b * 255.0f)}] += size;
  }
  const auto most = std::max_element(area.begin(), area.end(), [](const auto& l, const auto& r) { return l.second < r.second; });
  return most == area.end() ? glm::vec3(0.0f)
                            : glm::vec3(std::get<0>(most->first), std::get<1>(most->first), std::get<2>(most->first)) / 255.0f;
}

TEST(CarModels, NoTwoModelsShareBothTheirPaintAndTheirShape) {
  const std::vector<Model> models = AllModels();
  ASSERT_GE(models.size(), 30u);
  for (size_t i = 0; i < models.size(); ++i) {
    for (size_t j = i + 1; j < models.size(); ++j) {
      const engine::Mesh &a = models[i].mesh, &b = models[j].mesh;
      const glm::vec3 paint = glm::abs(MainColour(a) - MainColour(b));
      const glm::vec3 lo = glm::abs(a.bounds().min - b.bounds().min), hi = glm::abs(a.bounds().max - b.bounds().max);
      const float shape = std::max({lo.x, lo.z, hi.x, hi.y, hi.z});
      EXPECT_TRUE(std::max({paint.r, paint.g, paint.b}) > 0.1f || shape > 0.05f) << models[i].name << " and " << models[j].name;
    }
  }
}

}  // namespace
}  // namespace lapyard
