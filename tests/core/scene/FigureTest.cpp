// The customers' figure as shipped: its meshes stand on the ground and take every colour
// from the look's palette, and its walk cycle swings the limbs in opposite pairs, bobs,
// scales with the playback speed, comes to rest when the walk stops, and on "Idle" waves or
// shrugs in turn, only while standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshChecks.h"
#include "engine/render/RenderComponents.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "scene/FigureAnimator.h"
#include "scene/HumanFigure.h"

namespace lapyard {
namespace {

// The pitch (x) of a limb, in degrees.
float Pitch(const engine::GameObject* o) { return o->LocalEulerAngles().x; }

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(LAPYARD_DATA_DIR);
    engine::RegisterRenderComponents();
    RegisterFigureMeshes();
    FigureAnimator::Register();
    const nlohmann::json* t = engine::Resources::LoadTemplate("Human/Human0");
    ASSERT_NE(t, nullptr);
    root = engine::InstantiateTemplate(*t, nullptr);
    ASSERT_NE(root, nullptr);
    people = root->Find("people");
    ASSERT_NE(people, nullptr);
    anim = people->GetComponent<FigureAnimator>();
    ASSERT_NE(anim, nullptr);
    man = root->Find("people/man");
    for (const char* limb : {"ArmL", "ArmR", "LegL", "LegR"}) ASSERT_NE(man->FindChild(limb), nullptr) << limb;
  }
  void TearDown() override { engine::GameObject::Destroy(root); }

  engine::GameObject* Limb(const char* name) const { return man->FindChild(name); }
  void Run(float seconds, float dt = 1.0f / 60) {
    for (float t = 0; t < seconds; t += dt) anim->Advance(dt);
  }

  engine::GameObject* root = nullptr;
  engine::GameObject* people = nullptr;
  engine::GameObject* man = nullptr;
  FigureAnimator* anim = nullptr;
};

TEST_F(FigureTest, MeshesStandOnTheGroundAndTakeTheirColoursFromThePalette) {
  struct Case {
    const char* name;
    engine::Mesh mesh;
    glm::vec3 offset;  // where the part hangs on the figure
  };
  const Case cases[] = {{"body", BuildFigureBody(), glm::vec3(0)},
                        {"arm", BuildFigureArm(), kFigureShoulder},
                        {"leg", BuildFigureLeg(), kFigureHip},
                        {"cap", BuildFigureCap(), glm::vec3(0)}};
  float top = 0, bottom = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.mesh.triangleCount(), 0u);
    for (const engine::Vertex& v : c.mesh.vertices) {
      // Every texture coordinate is the centre of one of the eight cells: no colour bleeds.
      const float cu = v.uv.x * 4 - 0.5f, cv = v.uv.y * 2 - 0.5f;
      ASSERT_NEAR(cu, std::round(cu), 1e-5f);
      ASSERT_NEAR(cv, std::round(cv), 1e-5f);
      ASSERT_EQ(v.colour, glm::vec4(1.0f));
    }
    top = std::max(top, c.mesh.bounds().max.y + c.offset.y);
    bottom = std::min(bottom, c.mesh.bounds().min.y + c.offset.y);
  }
  EXPECT_NEAR(bottom, 0.0f, 1e-4f) << "the feet stand on the ground";
  EXPECT_GT(top, 2.5f);
  EXPECT_LT(top, 3.0f);
  // The limbs hang down from their pivots, so turning them swings them.
  EXPECT_LT(BuildFigureArm().bounds().max.y, 0.2f);
  EXPECT_LT(BuildFigureLeg().bounds().max.y, 0.25f);
  EXPECT_NE(FigurePartUv(FigurePart::Shirt), FigurePartUv(FigurePart::Trousers));
}

// A queue holds a dozen figures or more and the software renderer pays for each face:
// a whole figure, cap on, stays within this many triangles.
constexpr size_t kFigureTriangleBudget = 250;
// Faces turned further down than this are never seen from the game's camera high above;
// a part that grows one back has gained a face nobody sees.
constexpr float kUnseenDownCosine = 0.9f;

TEST_F(FigureTest, AFigureStaysWithinItsTriangleBudgetAndBuildsNoFaceNobodySees) {
  const engine::Mesh body = BuildFigureBody(), arm = BuildFigureArm(), leg = BuildFigureLeg(), cap = BuildFigureCap();
  const size_t whole = body.triangleCount() + 2 * arm.triangleCount() + 2 * leg.triangleCount() + cap.triangleCount();
  EXPECT_LE(whole, kFigureTriangleBudget) << "body " << body.triangleCount() << ", arm " << arm.triangleCount() << ", leg "
                                          << leg.triangleCount() << ", cap " << cap.triangleCount();
  for (const engine::Mesh* mesh : {&body, &arm, &leg, &cap}) {
    EXPECT_EQ(engine::test::FacingFaults(*mesh), 0) << "a face turned against its normals";
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
      const glm::vec3& a = mesh->vertices[mesh->indices[t]].position;
      const glm::vec3 n = glm::normalize(glm::cross(mesh->vertices[mesh->indices[t + 1]].position - a,
                                                    mesh->vertices[mesh->indices[t + 2]].position - a));
      EXPECT_GE(n.y, -kUnseenDownCosine) << "a face turned down, at " << a.x << "," << a.y << "," << a.z;
    }
    // Every vertex belongs to a face: none is left over from a face taken out.
    std::vector<bool> used(mesh->vertices.size(), false);
    for (uint32_t i : mesh->indices) used[i] = true;
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
  }
}

TEST_F(FigureTest, WalkingSwingsOppositeLimbsAndBobs) {
  anim->SetBool("Walk", true);
  EXPECT_TRUE(anim->GetBool("Walk"));
  float maxLeg = 0, maxBob = 0;
  for (int i = 0; i < 120; ++i) {
    anim->Advance(1.0f / 60);
    const float l = Pitch(Limb("LegL")), r = Pitch(Limb("LegR"));
    EXPECT_NEAR(l, -r, 1e-3f);
    // An arm swings against the leg of its side.
    if (std::fabs(l) > 1) {
      EXPECT_LT(l * Pitch(Limb("ArmL")), 0.0f);
    }
    maxLeg = std::max(maxLeg, std::fabs(l));
    maxBob = std::max(maxBob, man->LocalPosition().y);
  }
  EXPECT_GT(maxLeg, 0.9f * anim->legSwing);
  EXPECT_LE(maxLeg, anim->legSwing + 1e-3f);
  EXPECT_GT(maxBob, 0.5f * anim->bob);
}

TEST_F(FigureTest, PlaybackSpeedScalesTheStride) {
  anim->SetBool("Walk", true);
  Run(0.5f);  // fully blended in
  auto strideAfter = [&](float speed) {
    anim->speed = speed;
    const float from = anim->phase();
    anim->Advance(0.05f);
    float d = anim->phase() - from;
    return d < 0 ? d + 2 * glm::pi<float>() : d;
  };
  const float slow = strideAfter(0.5f), fast = strideAfter(1.0f);
  EXPECT_NEAR(fast, 2 * slow, 1e-4f);
  EXPECT_EQ(strideAfter(0.0f), 0.0f);
}

TEST_F(FigureTest, StoppingBlendsBackToRest) {
  anim->SetBool("Walk", true);
  Run(0.4f);
  anim->SetBool("Walk", false);
  Run(FigureAnimator::kBlendTime + 0.05f);
  EXPECT_EQ(anim->walkBlend(), 0.0f);
  for (const char* limb : {"LegL", "LegR"}) EXPECT_NEAR(Pitch(Limb(limb)), 0.0f, 1e-3f) << limb;
  EXPECT_LT(std::fabs(man->LocalPosition().y), 0.03f) << "only breathing is left";
}

TEST_F(FigureTest, IdleGesturesOnlyWhileStandingWaveAndShrugInTurnAndEnd) {
  engine::LogCapture log;
  anim->SetBool("Walk", true);
  anim->SetTrigger("Idle");
  EXPECT_FALSE(anim->gesturing());

  anim->SetBool("Walk", false);
  Run(0.3f);
  anim->speed = 2.0f;
  // At speed 2 a gesture takes half its length; half way the pose is at its fullest.
  const float half = FigureAnimator::kIdleTime / 2 / 2;
  bool waved = false, shrugged = false;
  for (int i = 0; i < 2; ++i) {
    anim->SetTrigger("Idle");
    EXPECT_TRUE(anim->gesturing());
    Run(half);
    if (anim->waving()) {
      waved = true;
      EXPECT_LT(Limb("ArmR")->LocalEulerAngles().z, -90.0f) << "the right arm is up, out to its side";
    } else {
      shrugged = true;
      EXPECT_GT(Limb("ArmL")->LocalEulerAngles().z, 15.0f) << "the arms lift from the sides";
      EXPECT_LT(Limb("ArmR")->LocalEulerAngles().z, -15.0f);
    }
    Run(half + 0.05f);
    EXPECT_FALSE(anim->gesturing());
    EXPECT_GT(Limb("ArmR")->LocalEulerAngles().z, -10.0f);
  }
  EXPECT_TRUE(waved && shrugged) << "the two gestures take turns";

  // Walking off cuts a gesture short.
  anim->SetTrigger("Idle");
  anim->SetBool("Walk", true);
  EXPECT_FALSE(anim->gesturing());

  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  anim->SetBool("Run", true);
  anim->SetTrigger("Jump");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(anim->walking());
}

}  // namespace
}  // namespace lapyard
