// The saboteur on the station: it follows its record's pose, its bar fills with the
// countdown, it leaves in smoke, rides its saucer in the third world only, tells the road's
// alarm what it does, and a tap on its picture chases it away.
#include <gtest/gtest.h>

#include <string>

#include "boosters/SaboteurMgr.h"
#include "core/bus/Send.h"
#include "core/tuning/JsonMgr.h"
#include "economy/TeachMgr.h"
#include "economy/WorldMgr.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animator.h"
#include "scene/SaboteurView.h"
#include "support/GameHarness.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

using testing::GameHarness;
using Kind = engine::PointerEvent::Kind;

struct Station {
  Station() {
    EXPECT_TRUE(h.StartUp());
    // The loading screen fades out before taps reach the station.
    for (int i = 0; i < 30; ++i) h.game->Frame();
    test::TempDir dir;
    test::WriteFile(dir / "tuning.json", R"({"saboteur_enable": true, "saboteur_level": 1})");
    EXPECT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
    SaboteurMgr::Instance().SetIsTipSaboteur(false);
    // The first step's hand would dim the station and keep taps off it.
    TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_CAR).SetHasTeach(true);
  }
  void Seconds(double s) { h.game->RunSeconds(s); }
  void Tap(const glm::vec3& world) {
    engine::Camera& camera = *engine::Camera::Main();
    const glm::vec2 p = glm::vec2(camera.WorldToScreenPoint(world));
    const glm::vec2 px{p.x, static_cast<float>(camera.pixelHeight()) - p.y};
    for (Kind k : {Kind::Down, Kind::Up}) {
      h.backend.Push(engine::PointerEvent{k, px.x, px.y, 0});
      h.game->Frame();
    }
  }
  GameHarness h;
};

// Smoke effects playing in the scene, and where the last one stands.
int SmokeCount(const engine::GameObject* o, glm::vec3* at) {
  if (!o->activeInHierarchy()) return 0;
  int n = 0;
  if (o->name() == "Smoke(Clone)") {
    ++n;
    *at = o->WorldPosition();
  }
  for (const engine::GameObject* c : o->children()) n += SmokeCount(c, at);
  return n;
}
int SmokeCount(glm::vec3* at) {
  int n = 0;
  for (const engine::GameObject* root : engine::Scene::Get().roots()) n += SmokeCount(root, at);
  return n;
}

SaboteurItemView& Item() { return *SaboteurView::Instance().itemView(); }
const SaboteurInfo& Info() { return *SaboteurMgr::Instance().CurSaboteurInfo(); }

TEST(SaboteurView, FollowsTheRunFillsWithTheCountdownAndLeavesInSmoke) {
  Station s;
  ASSERT_NE(SaboteurView::Instance().itemView(), nullptr);
  engine::GameObject* root = Item().root();
  EXPECT_FALSE(root->activeSelf());
  s.Seconds(75.5);
  ASSERT_EQ(Info().CurState(), SaboteurState::Move);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(Item().fillRoot()->activeSelf()) << "no bar while it runs";
  EXPECT_FALSE(Item().animator()->GetBool("Destory"));
  const glm::vec3 early = root->WorldPosition();
  EXPECT_EQ(early, Info().CurSaboteurData().position);
  s.Seconds(2);
  EXPECT_GT(glm::length(root->WorldPosition() - early), 5.0f) << "it runs along its path";
  EXPECT_EQ(root->WorldPosition(), Info().CurSaboteurData().position);
  s.Seconds(10);  // half its countdown
  ASSERT_EQ(Info().CurState(), SaboteurState::Wait);
  EXPECT_TRUE(Item().fillRoot()->activeSelf());
  EXPECT_NEAR(Item().fill(), 0.5f, 0.05f);
  EXPECT_TRUE(Item().animator()->GetBool("Destory")) << "it stamps while it waits";
  EXPECT_LT(Item().imgFill()->LocalScale().x, 0.6f);
  glm::vec3 smokeAt{0.0f};
  EXPECT_EQ(SmokeCount(&smokeAt), 0);
  const glm::vec3 waitedAt = root->WorldPosition();
  s.Seconds(8);
  ASSERT_EQ(Info().CurState(), SaboteurState::Destory);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(SaboteurView::Instance().shown(), nullptr);
  EXPECT_EQ(SmokeCount(&smokeAt), 1);
  EXPECT_NEAR(glm::length(smokeAt - (waitedAt + glm::vec3(0.0f, SaboteurView::kSmokeHeight, 0.0f))), 0.0f, 1e-3f);
}

// Where it waits shows at (640, 518) of the phone's screen, above the right end of the station's canopy.
TEST(SaboteurView, ATapOnItsPictureChasesItAway) {
  Station s;
  test::TempDir dir;
  test::WriteFile(dir / "tuning.json", R"({"saboteur_enable": true, "saboteur_level": 1, "saboteur_frequency": 2})");
  ASSERT_TRUE(JsonMgr::Instance().LoadFile(dir / "tuning.json"));
  const testing::ScriptRun r = testing::RunConsole(
      s.h, "advance 10\nexpect saboteur \"Wait 12\"\npress 590 465\nrelease 590 465\nexpect saboteur \"Wait 12\"\n"
           "press 640 518\nrelease 640 518\nexpect saboteur \"None 2\"\n");
  EXPECT_EQ(r.code, 0) << r.Failures();
  EXPECT_FALSE(Item().root()->activeSelf());
}

TEST(SaboteurView, RidesItsSaucerInTheThirdWorldOnly) {
  Station s;
  s.Seconds(75.5);
  ASSERT_TRUE(Item().root()->activeSelf());
  EXPECT_FALSE(Item().ufo()->activeSelf());
  WorldMgr::Instance().SetWorldID(SaboteurItemView::kUfoWorld);
  EXPECT_TRUE(Item().ufo()->activeSelf());
  WorldMgr::Instance().SetWorldID(0);
  EXPECT_FALSE(Item().ufo()->activeSelf());
}

}  // namespace
}  // namespace lapyard
