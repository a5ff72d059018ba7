// The UI pass on a real GL context: a sliced sprite from an atlas keeps its border at any
// size, a clip cuts what is below it, half-transparent colour blends over what is behind,
// and a label in each of the fifteen languages is drawn with that language's fonts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/settings/Language.h"
#include "engine/render/atlas/SpriteAtlas.h"
#include "engine/render/ttf/FontList.h"
#include "engine/render/ttf/FontSystem.h"
#include "engine/render/ttf/TtfMeasurer.h"
#include "engine/render/ttf/TtfRaster.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "support/TempDir.h"
#include "window/PngImage.h"
#include "window/WindowFixture.h"

namespace engine::test {
namespace {

class UiPassTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const PixelArea area = backend.gameViewport();
    ui.SetScreen(area.width, area.height);
    scale = static_cast<float>(area.width) / 750.0f;
    root = GameObject::Create("UIRoot");
    ui.AddCanvas(*root->AddComponent<Canvas>());
  }
  void TearDown() override {
    GameObject::Destroy(root);
    Scene::Get().EndFrame();
    SetTextRaster(nullptr);
    SetTextMeasurer(nullptr);
    WindowTest::TearDown();
  }
  // A node pinned at the canvas's lower-left corner.
  GameObject* Box(const char* name, glm::vec2 min, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : root);
    RectTransform& rt = RectTransform::Ensure(*go);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(min - (parent ? RectTransform::Of(*parent)->anchoredPosition() : glm::vec2(0.0f)));
    return go;
  }
  PngImage Draw(const std::string& name) {
    ui.Layout();
    FrameView view;
    view.clearColour[0] = view.clearColour[1] = view.clearColour[2] = 0.0f;
    view.ui = &ui.BuildDrawList();
    backend.Render(view);
    const auto path = dir / (name + ".png");
    EXPECT_TRUE(backend.SaveScreenshot(path));
    PngImage image;
    EXPECT_TRUE(image.Load(path));
    return image;
  }
  // The picture at a canvas point.
  Rgb At(const PngImage& img, glm::vec2 canvas) {
    const glm::vec2 px = ui.CanvasToScreen(canvas);
    return img.At(static_cast<int>(px.x), static_cast<int>(px.y));
  }

  UiSystem ui;
  GameObject* root = nullptr;
  float scale = 1.0f;
  lapyard::test::TempDir dir;
};

TEST_F(UiPassTest, SlicedSpritesClipsAndBlending) {
  SpriteAtlases atlases;
  atlases.Add("T", nlohmann::json::parse(R"({"sprites": {"panel": {"size": [40, 40], "border": [10, 10, 10, 10],
      "shapes": [{"rect": [0, 0, 40, 40], "color": "FF0000"}, {"rect": [10, 10, 20, 20], "color": "00FF00"}]}}})"));
  atlases.Install();
  auto* panel = Box("panel", {100, 100}, {400, 300})->AddComponent<UiImage>();
  panel->SetSprite("T", "panel");
  panel->SetType(ImageType::Sliced);
  auto* grey = Box("grey", {100, 600}, {200, 100})->AddComponent<UiImage>();
  grey->SetColour({1, 1, 1, 0.5f});
  GameObject* clip = Box("clip", {550, 100}, {100, 100});
  clip->AddComponent<RectClip>();
  Box("blue", {520, 70}, {300, 300}, clip)->AddComponent<UiImage>()->SetColour({0, 0, 1, 1});

  const PngImage img = Draw("sliced");
  // The border keeps its 10 units at 400 × 300; the middle stretches.
  EXPECT_TRUE(Near(At(img, {300, 250}), Rgb{0, 255, 0}, 2));
  EXPECT_TRUE(Near(At(img, {104, 250}), Rgb{255, 0, 0}, 2));
  EXPECT_TRUE(Near(At(img, {300, 396}), Rgb{255, 0, 0}, 2));
  EXPECT_TRUE(Near(At(img, {116, 250}), Rgb{0, 255, 0}, 2));
  // Half white over black.
  EXPECT_TRUE(Near(At(img, {200, 650}), Rgb{128, 128, 128}, 3));
  // Blue inside the clip only.
  EXPECT_TRUE(Near(At(img, {600, 150}), Rgb{0, 0, 255}, 2));
  EXPECT_TRUE(Near(At(img, {530, 150}), Rgb{0, 0, 0}, 2));
  EXPECT_TRUE(Near(At(img, {600, 220}), Rgb{0, 0, 0}, 2));
  EXPECT_GE(backend.uiPass().drawCalls(), 2u);
  atlases.Uninstall();
}

// The language's own name, as the language list shows it, in its own fonts: white ink on
// black inside the label's box, none outside it.
TEST_F(UiPassTest, ALabelInEachLanguageIsDrawnThroughItsFonts) {
  FontSystem fonts;
  ASSERT_TRUE(fonts.Open(LoadFontList())) << "the font packages are installed";
  TtfRaster raster(fonts);
  TtfMeasurer measurer(fonts);
  SetTextRaster(&raster);
  GameObject* node = Box("label", {25, 600}, {700, 120});
  auto* label = node->AddComponent<Label>();
  label->SetFontSize(64);
  label->SetColour({1, 1, 1, 1});
  for (const lapyard::LanguageInfo& lang : lapyard::kLanguages) {
    fonts.SetLanguage(lang.column);
    SetTextMeasurer(&measurer);  // widths follow the language's faces
    label->SetText(lang.displayName);
    const PngImage img = Draw(std::string(lang.column));
    const glm::vec2 lo = ui.CanvasToScreen({25, 720}), hi = ui.CanvasToScreen({725, 600});
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height; y += 2) {
      for (int x = 0; x < img.width; x += 2) {
        const bool ink = img.At(x, y)[0] > 128;
        const bool in = x >= lo.x && x < hi.x && y >= lo.y && y < hi.y;
        (in ? inside : outside) += ink;
      }
    }
    EXPECT_GT(inside, 60) << lang.column << ": " << lang.displayName;
    EXPECT_EQ(outside, 0) << lang.column;
  }
}

}  // namespace
}  // namespace engine::test
