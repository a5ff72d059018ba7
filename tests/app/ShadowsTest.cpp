// The cars and the customers cast a soft shadow on the ground, tinted for the world they
// drive in: a shadow that stayed black would be a hole in world 3's snow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scene/SceneWidgets.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

void CollectShadows(engine::GameObject& o, std::vector<ShadowProxy*>& out) {
  if (!o.activeSelf()) return;
  if (auto* s = o.GetComponent<ShadowProxy>()) out.push_back(s);
  for (engine::GameObject* child : o.children()) CollectShadows(*child, out);
}

bool Under(const engine::GameObject& o, const std::string& prefix) {
  for (const engine::GameObject* p = o.parent(); p; p = p->parent()) {
    if (p->name().starts_with(prefix)) return true;
  }
  return false;
}

TEST(Shadows, EveryCarAndCustomerOnScreenCastsTheShadowOfTheWorld) {
  testing::GameHarness h;
  ASSERT_TRUE(h.StartUp());
  h.game->RunSeconds(20.0);
  std::vector<ShadowProxy*> shadows;
  for (engine::GameObject* root : engine::Scene::Get().roots()) CollectShadows(*root, shadows);
  int cars = 0, customers = 0;
  for (ShadowProxy* s : shadows) {
    engine::GameObject& go = s->gameObject();
    cars += Under(go, "Car") ? 1 : 0;
    customers += Under(go, "Human") ? 1 : 0;
    ASSERT_EQ(s->colorList.size(), 8u) << go.name() << ": a colour for each world";
    auto* renderer = go.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(renderer->material().colour[i], s->colorList[0][i], 1e-4f) << i;
  }
  EXPECT_GE(cars, 1);
  EXPECT_GE(customers, 1);
}

}  // namespace
}  // namespace lapyard
