// The small widgets by what they do: a button's press and hover scaling, the rotators'
// steady turn, a shadow's tint per world, and the spawn effect's mesh holder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <glm/gtc/quaternion.hpp>

#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "scene/CarModelParts.h"
#include "scene/SceneWidgets.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiKit.h"
#include "ui/ButtonScale.h"
#include "ui/ParMoveProxy.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using nlohmann::json;

void Tween(float seconds) {
  for (float t = 0; t < seconds; t += 0.05f) engine::Tweens::Main().Advance(0.05f, 0.05f);
}

engine::GameObject* Build(const char* tmpl) {
  WindowMgr::Instance();  // the template factories
  return engine::InstantiateTemplate(json::parse(tmpl), nullptr);
}

// Scales from a base of 2 (so a result of the base alone tells from 1): each step an event,
// then the tweens run out.
TEST(ButtonScale, PressAndHoverScaleFromTheBaseTakenOnFirstUse) {
  enum Step { Press, Release, Enter, Exit };
  struct Case {
    const char* name;
    bool showPressed, showHover;
    std::vector<Step> steps;
    float scale;  // of the base
  };
  const Case cases[] = {
      {"press", true, true, {Press}, 0.97f},
      {"released, not selected", true, true, {Press, Release}, 1.0f},
      {"hover", true, true, {Enter}, 1.03f},
      {"hover ends", true, true, {Enter, Exit}, 1.0f},
      {"hover ignored while pressed", true, true, {Press, Enter}, 0.97f},
      {"no press scaling", false, true, {Press}, 1.0f},
      {"no hover scaling", true, false, {Enter}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = Build(R"({"name": "btn", "components": [{"type": "RectTransform"}, {"type": "Button"}]})");
    auto* s = go->GetComponent<ButtonScale>();
    ASSERT_NE(s, nullptr) << "every button has one";
    s->showPressed = c.showPressed;
    s->showHover = c.showHover;
    go->SetLocalScale(glm::vec3(2.0f));
    for (Step step : c.steps) {
      if (step == Press || step == Release) s->OnPress(step == Press);
      if (step == Enter || step == Exit) s->OnHover(step == Enter);
      Tween(0.1f);
    }
    Tween(0.3f);
    EXPECT_FLOAT_EQ(go->LocalScale().x, 2.0f * c.scale);
    EXPECT_FLOAT_EQ(go->LocalScale().y, 2.0f * c.scale);
    engine::GameObject::Destroy(go);
    engine::Scene::Get().EndFrame();
  }
}

TEST(ButtonScale, TheBaseIsKeptForGoodAndATemplateTunesOrLeavesItOut) {
  engine::GameObject* go = Build(R"({"name": "btn", "components": [{"type": "RectTransform"}, {"type": "Button"},
      {"type": "ButtonScale", "showHover": false, "pressed": [0.5, 0.5, 1]}]})");
  auto* s = go->GetComponent<ButtonScale>();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->showHover);
  s->OnPress(true);
  Tween(0.3f);
  EXPECT_FLOAT_EQ(go->LocalScale().x, 0.5f);
  s->OnPress(false);
  Tween(0.3f);
  // Someone else scaled it since: the scale is theirs until it is back at the base.
  go->SetLocalScale(glm::vec3(3.0f));
  s->OnPress(true);
  Tween(0.3f);
  EXPECT_FLOAT_EQ(go->LocalScale().x, 3.0f);
  go->SetLocalScale(glm::vec3(1.0f));
  s->OnPress(true);
  Tween(0.3f);
  EXPECT_FLOAT_EQ(go->LocalScale().x, 0.5f);
  // Halfway the tween has not arrived: it eases, it does not jump.
  s->OnPress(false);
  engine::Tweens::Main().Advance(0.1f, 0.1f);
  EXPECT_GT(go->LocalScale().x, 0.5f);
  EXPECT_LT(go->LocalScale().x, 1.0f);

  engine::GameObject* plain =
      Build(R"({"name": "btn", "components": [{"type": "RectTransform"}, {"type": "Button", "scale": false}]})");
  EXPECT_EQ(plain->GetComponent<ButtonScale>(), nullptr);

  // Hidden at zero size when first used, a button shows and hides by its own code.
  engine::GameObject* popping = Build(R"({"name": "btn", "components": [{"type": "RectTransform"}, {"type": "Button"}]})");
  popping->SetLocalScale(glm::vec3(0.0f));
  auto* ps = popping->GetComponent<ButtonScale>();
  ps->OnHover(true);
  popping->SetLocalScale(glm::vec3(1.0f));
  ps->OnPress(true);
  Tween(0.3f);
  EXPECT_FLOAT_EQ(popping->LocalScale().x, 1.0f);
  engine::GameObject::Destroy(popping);
  engine::GameObject::Destroy(go);
  engine::GameObject::Destroy(plain);
}

TEST(Rotators, EachTurnsAboutItsOwnAxisBySpeedAndDirection) {
  struct Case {
    const char* type;
    int dir;
    glm::vec3 axis;
  };
  for (const Case& c : {Case{"RotateProxy", 1, {0, 1, 0}}, Case{"XRotateProxy", 1, {1, 0, 0}},
                        Case{"ZRotateProxy", -1, {0, 0, 1}}}) {
    SCOPED_TRACE(c.type);
    json t = {{"name", "deco"}, {"components", json::array({{{"type", c.type}, {"speed", 45}, {"dir", c.dir}}})}};
    WindowMgr::Instance();
    engine::GameObject* go = engine::InstantiateTemplate(t, nullptr);
    for (int i = 0; i < 60; ++i) {
      engine::Time().Advance(1.0f / 60.0f, false);
      engine::Scene::Get().Update();
    }
    const glm::quat want = glm::angleAxis(glm::radians(45.0f * static_cast<float>(c.dir)), c.axis);
    EXPECT_NEAR(std::abs(glm::dot(go->LocalRotation(), want)), 1.0f, 1e-4f);
    engine::GameObject::Destroy(go);
    engine::Scene::Get().EndFrame();
  }
}

// The shadow takes its world's colour each time it shows; a world past its list takes the
// last colour, with a line in the log.
TEST(ShadowProxy, TakesTheColourOfTheWorldItShowsInAndTheLastPastItsList) {
  WindowMgr::Instance();
  engine::RegisterRenderComponents();
  engine::GameObject* go = engine::InstantiateTemplate(json::parse(R"({"name": "shadow", "components": [
      {"type": "MeshRenderer"},
      {"type": "ShadowProxy", "colorList": ["FF000080", "00FF0080", "0000FF80"]}]})"),
                                                       nullptr);
  auto* renderer = go->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  struct Case {
    int world;
    glm::vec4 colour;
    bool logs;
  };
  for (const Case& c : {Case{0, {1, 0, 0, 128 / 255.0f}, false}, Case{2, {0, 0, 1, 128 / 255.0f}, false},
                        Case{6, {0, 0, 1, 128 / 255.0f}, true}}) {
    SCOPED_TRACE(c.world);
    WorldMgr::Instance().SetWorldID(c.world);
    engine::LogCapture log;
    go->SetActive(false);
    go->SetActive(true);
    const glm::vec4 shown = renderer->material().colour;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], c.colour[i], 1e-3f) << i;
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "no colour for world"), c.logs);
  }
  // Without a list of its own, every world has the faint black shadow.
  auto* plain = go->AddComponent<ShadowProxy>();
  EXPECT_EQ(plain->colorList.size(), 8u);
  EXPECT_NEAR(plain->ColourFor(7).a, 0x33 / 255.0f, 1e-3f);
  engine::GameObject::Destroy(go);
}

TEST(SpawnMeshProxy, SaysWhenAModelHasNoMeshAndFindsOneThatComesLater) {
  engine::GameObject* model = engine::GameObject::Create("CarModel");
  engine::LogCapture log;
  auto* proxy = model->AddComponent<SpawnMeshProxy>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Mesh Filter is null : CarModel"));
  EXPECT_EQ(proxy->Mesh(), nullptr);
  engine::GameObject* part = engine::GameObject::Create("body", model);
  auto mesh = std::make_shared<engine::Mesh>();
  part->AddComponent<engine::MeshRenderer>()->SetMesh(mesh);
  EXPECT_EQ(proxy->Mesh(), mesh);
  engine::GameObject::Destroy(model);
}

class ParMove : public uitest::UiTest {};

// Played towards a counter, the sparks fly as their effect makes them for the wait, then
// gather on the counter's pivot by the end of the pull.
TEST_F(ParMove, TheParticlesWaitThenGatherOnTheTarget) {
  engine::GameObject* fx = Box("fx", {100, 300}, {10, 10});
  auto* par = fx->AddComponent<engine::UiParticles>();
  par->look.lifetime = 10;
  par->look.radius = 120;
  par->look.burst = 12;
  auto* pull = fx->AddComponent<ParMoveProxy>();
  engine::GameObject* counter = Node("counter", uitest::Place{{0, 0}, {0, 0}, {600, 1200}, {80, 40}, {0.5f, 0.5f}});
  Frame();
  pull->Play(counter);
  ASSERT_EQ(par->alive(), 12);
  std::vector<glm::vec2> start;
  for (int i = 0; i < par->alive(); ++i) start.push_back(par->ParticlePosition(i));
  for (int i = 0; i < 24; ++i) Frame();  // 0.4 s: still waiting
  EXPECT_FALSE(pull->IsPlayOver());
  for (int i = 0; i < par->alive(); ++i) EXPECT_EQ(par->ParticlePosition(i), start[static_cast<size_t>(i)]) << i;
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_TRUE(pull->IsPlayOver());
  for (int i = 0; i < 90; ++i) Frame();  // the 1.5 s of the pull
  const glm::vec2 pivot = engine::RectTransform::Of(*counter)->LocalToCanvas({0, 0});
  const engine::RectTransform* fxRect = engine::RectTransform::Of(*fx);
  for (int i = 0; i < par->alive(); ++i) {
    const glm::vec2 at = fxRect->LocalToCanvas(par->ParticlePosition(i));
    EXPECT_NEAR(at.x, pivot.x, 0.01f) << i;
    EXPECT_NEAR(at.y, pivot.y, 0.01f) << i;
  }
}

}  // namespace
}  // namespace lapyard
