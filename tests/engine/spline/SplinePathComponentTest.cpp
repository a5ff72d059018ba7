// A path on a scene object samples in world space and is made from templates.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/Template.h"
#include "engine/spline/SplinePathComponent.h"

using engine::EndOfPath;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::SplinePathComponent;

namespace {

// Compares axis by axis within 1e-4. The text in what tells the calls apart, since a failure is
// reported at a line in this helper.
void ExpectNear(const glm::vec3& got, const glm::vec3& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

class SplinePathObject : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Resources::SetRoot(std::string(LAPYARD_TEST_DIR) + "/engine/spline/fixtures");
    // Templates can only make a component whose type is registered, so this must run before a test
    // instantiates one with "SplinePath".
    engine::RegisterSplinePathComponent();
  }
  // The root is set through a static call and outlives the fixture, so it is reset to keep later
  // tests from reading these fixtures.
  void TearDown() override { engine::Resources::SetRoot({}); }
};

}  // namespace

TEST_F(SplinePathObject, SamplesThroughTheObjectsWorldPlacementAndKeepsTheStoredPoints) {
  GameObject* root = GameObject::Create("PathRoot");
  root->SetLocalPosition({100, 0, 0});
  root->SetLocalEulerAngles({0, 90, 0});  // +z turns to +x
  GameObject* holder = GameObject::Create("Lap", root);
  holder->SetLocalPosition({0, 1, 0});
  // Evenly spaced points on a straight line make a path 12 long on which t maps directly to
  // distance, so the expected positions can be worked out by hand.
  auto* c = holder->AddComponent<SplinePathComponent>(
      engine::SplinePath({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}, {0, 0, 12}}, false));

  // Half way is (0, 0, 6) in the holder's space. The holder lifts it to (0, 1, 6), the parent's
  // turn makes that (6, 1, 0), and its offset gives (106, 1, 0).
  engine::PathPose pose = c->Sample(0.5f, EndOfPath::Stop);
  ExpectNear(pose.position, {106, 1, 0}, "half way, placed by the parents");
  ExpectNear(pose.rotation * glm::vec3(0, 0, 1), {1, 0, 0}, "heading turned with the parent");
  // The single getters must agree with Sample, so a caller can use whichever it needs.
  ExpectNear(c->PositionAt(0.5f, EndOfPath::Stop), pose.position, "position alone");
  ExpectNear(c->RotationAt(0.5f, EndOfPath::Stop) * glm::vec3(0, 0, 1), {1, 0, 0}, "rotation alone");
  ExpectNear(c->DirectionAt(0.5f, EndOfPath::Stop), {1, 0, 0}, "direction");
  // The stored points stay as authored: probe points are compared as stored.
  ExpectNear(c->path().Point(3), {0, 0, 12}, "stored point");

  // Moving the parent moves the samples.
  root->SetLocalPosition({0, 0, 0});
  // The end point (0, 0, 12) is still turned and lifted but no longer shifted by 100. The new
  // placement shows without the path being set again, so samples must follow the object's current
  // transform.
  ExpectNear(c->PositionAt(1.0f, EndOfPath::Stop), {12, 1, 0}, "after the parent moved");

  // Four points on an open path make two anchors, so index 1 is the last valid one. The write goes
  // through path() to the component's own path, whose changed flag then reads true.
  c->path().SetAnchorData(1, {101, 0});
  EXPECT_TRUE(c->path().changed());
}

TEST_F(SplinePathObject, TemplatesNameAPathInAContentFileOrHoldItInline) {
  const nlohmann::json tmpl = nlohmann::json::parse(R"({
    "name": "Road",
    "children": [
      {"name": "FromFile", "components": [{"type": "SplinePath", "file": "paths/sample", "pointer": "/roads/0/lap/1"}]},
      {"name": "Inline", "components": [{"type": "SplinePath", "closed": false,
                                          "points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]],
                                          "drifts": [[0, 0], [104, 0]]}]},
      {"name": "Nothing", "components": [{"type": "SplinePath"}]}
    ]})");
  LogCapture log;
  // The three children cover the three forms of an entry: a file with a place in it, inline
  // points, and neither.
  GameObject* road = engine::InstantiateTemplate(tmpl, nullptr);
  ASSERT_NE(road, nullptr);

  auto* fromFile = road->Find("FromFile")->GetComponent<SplinePathComponent>();
  ASSERT_NE(fromFile, nullptr);
  // Anchor count and closed flag come from the content file, as the entry itself gives only file
  // and pointer.
  EXPECT_EQ(fromFile->path().AnchorCount(), 4);
  EXPECT_TRUE(fromFile->path().closed());

  auto* inlinePath = road->Find("Inline")->GetComponent<SplinePathComponent>();
  ASSERT_NE(inlinePath, nullptr);
  // The pairs under "drifts" become the anchor data in order, so the second pair belongs to anchor
  // 1.
  EXPECT_EQ(inlinePath->path().AnchorData(1), (engine::AnchorPair{104, 0}));
  EXPECT_NEAR(inlinePath->path().Length(), 3.0f, 1e-4f);

  auto* nothing = road->Find("Nothing")->GetComponent<SplinePathComponent>();
  // The faulty entry still yields a component, holding an empty path, so code that looks it up
  // does not get null.
  ASSERT_NE(nothing, nullptr);
  EXPECT_TRUE(nothing->path().empty());
  // Exactly one error for the whole tree: the two sound children log none, and the entry with
  // neither form is reported for its lack of points.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "points"));
}
