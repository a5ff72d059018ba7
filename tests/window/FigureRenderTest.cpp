// The customers' three looks as the renderer draws them: the shipped figure template with
// each look's material, side by side in front of a camera; every look's shirt, hair and
// (for the third) cap show in their own colours where the camera puts them.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "scene/FigureAnimator.h"
#include "scene/HumanFigure.h"
#include "support/TempDir.h"
#include "window/PngImage.h"
#include "window/WindowFixture.h"

namespace engine::test {
namespace {

using lapyard::test::TempDir;

// Lit colours keep their hue: compare channels, not values.
bool Coral(const Rgb& c) { return c[0] > c[1] + 70 && c[0] > c[2] + 70; }
bool Teal(const Rgb& c) { return c[1] > c[0] + 60 && c[2] > c[0] + 50; }
bool Violet(const Rgb& c) { return c[2] > c[1] + 60 && c[0] > c[1] + 20; }
bool DarkBrown(const Rgb& c) { return c[0] > c[2] + 25 && c[0] < 150; }
bool Blonde(const Rgb& c) { return c[0] > c[2] + 80 && c[1] > c[2] + 60; }
bool Yellow(const Rgb& c) { return c[0] > c[2] + 120 && c[1] > c[2] + 90; }

class FigureRenderTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Resources::SetRoot(std::string(LAPYARD_TEST_DIR) + "/../data");
    Materials::ClearCache();
    RegisterRenderComponents();
    lapyard::RegisterFigureMeshes();
    lapyard::FigureAnimator::Register();
    root = GameObject::Create("Figures");
    GameObject* cam = GameObject::Create("Camera", root);
    cam->SetLocalPosition({0.0f, 2.0f, 20.0f});
    cam->SetLocalEulerAngles({2.0f, 180.0f, 0.0f});  // looking at the figures' faces
    camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 30.0f;
    camera->clearColour = {0.45f, 0.65f, 0.9f};
    GameObject* sun = GameObject::Create("Sun", root);
    sun->SetLocalEulerAngles({50.0f, 200.0f, 0.0f});
    sun->AddComponent<DirectionalLight>();
    const nlohmann::json* t = Resources::LoadTemplate("Human/Human0");
    ASSERT_NE(t, nullptr);
    for (int look = 0; look < 3; ++look) {
      GameObject* f = InstantiateTemplate(*t, root);
      ASSERT_NE(f, nullptr);
      f->SetLocalPosition({(static_cast<float>(look) - 1.0f) * 1.8f, 0.0f, 0.0f});
      scale = f->LocalScale().y;
      auto material = Materials::Load("Human" + std::to_string(look + 1));
      for (GameObject* part : f->Find("people/man")->children()) {
        if (auto* r = part->GetComponent<MeshRenderer>()) r->SetSharedMaterial(material);
      }
      f->Find("people/man/Cap")->SetActive(look == 2);
    }
  }
  void TearDown() override {
    GameObject::Destroy(root);
    WindowTest::TearDown();
  }
  Rgb At(const PngImage& image, const glm::vec3& world) const {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    const PixelArea& a = camera->pixelRect();
    return image.At(a.x + static_cast<int>(s.x), a.y + a.height - 1 - static_cast<int>(s.y));
  }

  GameObject* root = nullptr;
  Camera* camera = nullptr;
  float scale = 1.0f;  // the template's own, the figure's parts are placed in
  TempDir dir;
};

TEST_F(FigureRenderTest, ThreeLooksInTheirOwnColours) {
  backend.Render(FrameView{});
  const auto path = dir / "figures.png";
  ASSERT_TRUE(backend.SaveScreenshot(path));
  PngImage image;
  ASSERT_TRUE(image.Load(path)) << IMG_GetError();

  struct Look {
    float x;
    bool (*shirt)(const Rgb&);
    bool (*top)(const Rgb&);  // hair, or the cap
  };
  const Look looks[] = {{-1.8f, Coral, DarkBrown}, {0.0f, Teal, Blonde}, {1.8f, Violet, Yellow}};
  for (const Look& l : looks) {
    SCOPED_TRACE(l.x);
    const Rgb chest = At(image, {l.x, 1.55f * scale, 0.26f * scale});
    const Rgb crown = At(image, {l.x, 2.66f * scale, 0.0f});
    EXPECT_TRUE(l.shirt(chest)) << int(chest[0]) << "," << int(chest[1]) << "," << int(chest[2]);
    EXPECT_TRUE(l.top(crown)) << int(crown[0]) << "," << int(crown[1]) << "," << int(crown[2]);
  }
  // Between the figures the sky shows: they are figures, not a wall of colour.
  EXPECT_EQ(At(image, {-0.9f, 2.6f * scale, 0.0f}), Bytes(&camera->clearColour.x));
}

}  // namespace
}  // namespace engine::test
