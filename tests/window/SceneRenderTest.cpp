// The scene drawn through the renderer, checked by the pixels of real screenshots against
// where the camera's own maths puts each object.

#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <set>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/Glow.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "support/TempDir.h"
#include "window/PngImage.h"
#include "window/TestScene.h"
#include "window/WindowFixture.h"

namespace engine::test {
namespace {

using lapyard::test::TempDir;

bool Reddish(const Rgb& c) { return c[0] > c[1] + 60 && c[0] > c[2] + 60; }
bool Bluish(const Rgb& c) { return c[2] > c[0] + 60 && c[2] > c[1] + 60; }
bool Greenish(const Rgb& c) { return c[1] > c[0] + 30 && c[1] > c[2] + 30; }
bool Magenta(const Rgb& c) { return c[0] > 220 && c[1] < 40 && c[2] > 220; }
bool White(const Rgb& c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; }
bool Orange(const Rgb& c) { return c[0] > c[1] + 40 && c[1] > c[2] + 40; }

class SceneRenderTest : public WindowTest {
 protected:
  // The checks below also cover the multisampled picture and its resolve, which a software
  // renderer leaves out unless asked.
  BackendConfig Config() const override {
    BackendConfig config;
    config.multisampling = Multisampling::On;
    return config;
  }
  PngImage Shoot(const std::string& name) {
    backend.Render(FrameView{});
    const auto path = dir / (name + ".png");
    EXPECT_TRUE(backend.SaveScreenshot(path));
    PngImage image;
    EXPECT_TRUE(image.Load(path)) << IMG_GetError();
    return image;
  }
  // Where the camera's maths puts a world point, in window pixels (origin top-left).
  glm::ivec2 Pixel(const glm::vec3& world) const {
    const glm::vec3 s = scene.camera->WorldToScreenPoint(world);
    const PixelArea& a = scene.camera->pixelRect();
    return {a.x + static_cast<int>(s.x), a.y + a.height - 1 - static_cast<int>(s.y)};
  }
  Rgb At(const PngImage& image, const glm::vec3& world, glm::ivec2 nudge = {0, 0}) const {
    const glm::ivec2 p = Pixel(world) + nudge;
    return image.At(p.x, p.y);
  }

  TestScene scene;
  TempDir dir;
};

TEST_F(SceneRenderTest, EveryObjectShowsWhereTheCameraProjectsIt) {
  scene.DrawTrail();
  const PngImage image = Shoot("scene");
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.height, 1280);

  EXPECT_EQ(image.At(360, 2), Bytes(&scene.camera->clearColour.x)) << "sky above the ground";
  EXPECT_TRUE(Greenish(At(image, {0.0f, 0.0f, 8.0f})));
  EXPECT_TRUE(Reddish(At(image, {-2.2f, 1.0f, 1.0f}))) << "the red box's front";
  EXPECT_TRUE(Bluish(At(image, {2.2f, 2.0f, -0.2f}))) << "the blue box's top";
  EXPECT_TRUE(Reddish(At(image, {-2.2f, 0.6f, -1.5f}))) << "the sphere behind the red box must stay hidden";

  // The picture and the camera's maths agree to a few pixels: just above the red box's
  // front bottom edge is box, just below is ground.
  EXPECT_TRUE(Reddish(At(image, {-2.2f, 0.0f, 1.0f}, {0, -4})));
  EXPECT_TRUE(Greenish(At(image, {-2.2f, 0.0f, 1.0f}, {0, 4})));

  // The trail runs from where it started to where its object is now, and no further.
  EXPECT_TRUE(Magenta(At(image, {-2.5f, 0.4f, 5.0f})));
  EXPECT_TRUE(Magenta(At(image, {0.5f, 0.4f, 5.0f})));
  EXPECT_TRUE(Greenish(At(image, {2.0f, 0.4f, 5.0f})));

  // The text stands in the sky between its ends.
  const glm::ivec2 left = Pixel({-1.1f, 5.5f, 0.0f}), right = Pixel({1.1f, 5.5f, 0.0f});
  const int textTop = Pixel({0.0f, 6.1f, 0.0f}).y, textBottom = Pixel({0.0f, 4.9f, 0.0f}).y;
  int lit = 0;
  for (int y = textTop; y <= textBottom; ++y) {
    for (int x = left.x; x <= right.x; ++x) lit += White(image.At(x, y));
  }
  EXPECT_GT(lit, 500) << "the text left too little white";
  // It reads "123", not mirrored: the 1 at the left has no ink in its first font column
  // (a mirrored 3 would), so the ink starts a font pixel in from the text's left end.
  const int textLeft = Pixel({-17.0f / 14.0f * 1.2f, 5.5f, 0.0f}).x;
  const float fontPixel = static_cast<float>(right.x - left.x) / 2.2f * (1.2f / 7.0f);
  int firstInk = image.width;
  for (int y = textTop; y <= textBottom; ++y) {
    for (int x = textLeft - 10; x <= right.x; ++x) {
      if (White(image.At(x, y))) firstInk = std::min(firstInk, x);
    }
  }
  EXPECT_GT(firstInk - textLeft, static_cast<int>(0.7f * fontPixel)) << "the text is mirrored";
  EXPECT_FALSE(White(At(image, {-2.0f, 5.5f, 0.0f}))) << "nothing white beyond the text";

  std::set<Rgb> colours;
  for (int y = 0; y < image.height; y += 7) {
    for (int x = 0; x < image.width; x += 7) colours.insert(image.At(x, y));
  }
  EXPECT_GT(colours.size(), 8u) << "a real scene, not a flat picture";
  EXPECT_GT(backend.multisamples(), 1) << "asked for, the software renderer multisamples too";
}

// Left to itself the window multisamples on a graphics card only: on the test display's
// software renderer it would cost as much as drawing the picture again.
using AutoMultisampleTest = WindowTest;

TEST_F(AutoMultisampleTest, ASoftwareRendererDrawsWithoutMultisampling) {
  ASSERT_TRUE(backend.softwareRenderer()) << "the window tests run on Mesa's software renderer";
  TestScene scene;
  backend.Render(FrameView{});
  EXPECT_EQ(backend.renderer().sceneWidth() > 0, true) << "the scene was drawn";
  EXPECT_LE(backend.multisamples(), 1);
}

TEST(SoftwareRendererName, TheProcessorDriversAreKnownByName) {
  struct Case {
    const char* name;
    bool software;
  };
  for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                        Case{"Software Rasterizer", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                        Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false}, Case{"", false}}) {
    EXPECT_EQ(IsSoftwareRenderer(c.name), c.software) << c.name;
  }
}

TEST_F(SceneRenderTest, AClearBoxBlendsWithWhatIsBehindIt) {
  // Two points of the glass box's front face: one with the blue box behind, one with
  // the ground behind.
  const glm::vec3 overBox{2.4f, 1.3f, 2.9f}, overGround{3.3f, 0.5f, 2.9f};
  const PngImage with = Shoot("with");
  scene.glass->SetActive(false);
  const PngImage without = Shoot("without");
  ASSERT_TRUE(Bluish(At(without, overBox)));
  ASSERT_TRUE(Greenish(At(without, overGround)));
  for (const glm::vec3& p : {overBox, overGround}) {
    const Rgb behind = At(without, p), seen = At(with, p);
    Rgb expected;
    for (size_t i = 0; i < 3; ++i) {
      const float glass = TestScene::kGlass[static_cast<int>(i)] * 255.0f;
      expected[i] = static_cast<int>(0.5f * glass + 0.5f * static_cast<float>(behind[i]) + 0.5f);
    }
    EXPECT_TRUE(Near(seen, expected, 3)) << "at " << p.x << "," << p.y << "," << p.z << ": seen " << seen[0] << ","
                                         << seen[1] << "," << seen[2] << " expected " << expected[0] << ","
                                         << expected[1] << "," << expected[2];
  }
}

TEST_F(SceneRenderTest, GlowSpreadsLightAroundBrightThingsOnlyWhileOn) {
  GameObject* lamp = GameObject::Create("Lamp", scene.root);
  lamp->SetLocalPosition({0.0f, 1.0f, 0.0f});
  auto* r = lamp->AddComponent<MeshRenderer>();
  r->SetMesh(std::make_shared<Mesh>(meshes::Sphere(0.4f, 16, 8)));
  Material bright;
  bright.unlit = true;
  bright.emissive = glm::vec3(1.0f);
  r->SetMaterial(bright);
  Glow* glow = scene.camera->gameObject().AddComponent<Glow>();
  glow->threshold = 0.95f;
  glow->strength = 1.0f;

  glow->SetEnabled(false);
  const PngImage off = Shoot("off");
  glow->SetEnabled(true);
  const PngImage on = Shoot("on");

  // Just beside the lamp the ground lights up; far from it nothing changes.
  const glm::vec3 rim{0.4f, 1.0f, 0.0f};
  const Rgb a = At(off, rim, {6, 0}), b = At(on, rim, {6, 0});
  EXPECT_TRUE(Greenish(a));
  EXPECT_GT(b[0] + b[1] + b[2], a[0] + a[1] + a[2] + 30) << "no glow beside the lamp";
  EXPECT_TRUE(Near(At(off, {0.0f, 0.0f, 9.0f}), At(on, {0.0f, 0.0f, 9.0f}), 2)) << "the glow reached far ground";
}

TEST_F(SceneRenderTest, TheRenderResolutionScalesOnlyThe3DPicture) {
  // Half the game area's width: the 3D pass gets half its pixels each way.
  backend.SetRenderResolution(360, 640);
  const PngImage image = Shoot("half");
  EXPECT_EQ(backend.renderer().sceneWidth(), 360);
  EXPECT_EQ(backend.renderer().sceneHeight(), 640);
  EXPECT_EQ(image.width, 720) << "the window keeps its own size";
  EXPECT_TRUE(Reddish(At(image, {-2.2f, 1.0f, 1.0f})));
  EXPECT_TRUE(Bluish(At(image, {2.2f, 2.0f, -0.2f})));
}

TEST_F(SceneRenderTest, AWideWindowShowsThePortraitGameBetweenBars) {
  SDL_SetWindowSize(backend.window(), 1000, 700);
  Poll();
  const PngImage image = Shoot("wide");
  ASSERT_EQ(image.width, 1000) << "the test display did not resize the window";
  const PixelArea game = backend.gameViewport();
  EXPECT_EQ(game.width, 525);
  EXPECT_EQ(game.height, 700);
  EXPECT_EQ(game.x, 237);
  EXPECT_FLOAT_EQ(backend.ScreenAspect(), 0.75f);
  EXPECT_EQ(image.At(5, 350), (Rgb{0, 0, 0}));
  EXPECT_EQ(image.At(995, 350), (Rgb{0, 0, 0}));
  EXPECT_TRUE(Reddish(At(image, {-2.2f, 1.0f, 1.0f})));
  glm::vec2 screen;
  EXPECT_FALSE(scene.camera->WindowToScreenPoint({5.0f, 350.0f}, screen)) << "a press in a bar is outside the game";
}

TEST_F(SceneRenderTest, ARayFromAPixelHitsTheBoxDrawnThere) {
  const PngImage image = Shoot("pick");
  struct Case {
    glm::vec3 world;
    GameObject* expected;
  };
  const Case cases[] = {{{-2.2f, 1.0f, 1.0f}, scene.red}, {{2.2f, 2.0f, -0.2f}, scene.blue}, {{0.0f, 0.0f, 8.0f}, nullptr}};
  for (const Case& c : cases) {
    const glm::ivec2 p = Pixel(c.world);
    glm::vec2 screen;
    ASSERT_TRUE(scene.camera->WindowToScreenPoint(glm::vec2(p) + 0.5f, screen));
    RaycastHit hit;
    const bool any = Physics::Raycast(scene.camera->ScreenPointToRay(screen), 300.0f, kAllLayers, hit);
    EXPECT_EQ(any ? hit.gameObject : nullptr, c.expected) << "at pixel " << p.x << "," << p.y;
  }
}

TEST_F(SceneRenderTest, ManyObjectsOfOneMeshEachShowWhereTheCameraProjectsThem) {
  const auto box = std::make_shared<Mesh>(meshes::Box(glm::vec3(0.5f), {1.0f, 0.55f, 0.0f, 1.0f}));
  const auto paint = std::make_shared<Material>();
  std::vector<GameObject*> boxes;
  for (float z : {4.5f, 6.0f, 7.5f}) {
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
      GameObject* o = GameObject::Create("Box", scene.root);
      o->SetLocalPosition({x, 0.25f, z});
      auto* r = o->AddComponent<MeshRenderer>();
      r->SetMesh(box);
      r->SetSharedMaterial(paint);
      boxes.push_back(o);
    }
  }
  const PngImage image = Shoot("grid");
  const uint64_t drawsWithAll = backend.renderer().drawCalls();
  for (const GameObject* o : boxes) {
    const glm::vec3 at = o->LocalPosition();
    EXPECT_TRUE(Orange(At(image, at + glm::vec3(0.0f, 0.25f, 0.0f)))) << "no box on top at " << at.x << "," << at.z;
    EXPECT_TRUE(Greenish(At(image, at + glm::vec3(0.5f, -0.25f, 0.0f)))) << "ground beside " << at.x << "," << at.z;
  }
  for (size_t i = 1; i < boxes.size(); ++i) boxes[i]->SetActive(false);
  Shoot("one");
  EXPECT_EQ(backend.renderer().drawCalls(), drawsWithAll) << "twelve boxes of one mesh and material take one draw, as one does";
}

TEST_F(SceneRenderTest, AStretchedObjectAmongOthersIsLitAsTheSameShapeBuiltToSize) {
  const auto ball = std::make_shared<Mesh>(meshes::Sphere(0.5f, 32, 16));
  const auto paint = std::make_shared<Material>();
  const auto place = [&](const char* name, std::shared_ptr<const Mesh> mesh, glm::vec3 at) {
    GameObject* o = GameObject::Create(name, scene.root);
    o->SetLocalPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterial(paint);
    return o;
  };
  // Others of the same mesh and material nearer and further, so that the stretched one
  // is neither the first nor the last instance of its draw.
  std::vector<GameObject*> balls;
  for (const glm::vec3& at : {glm::vec3(-2.6f, 0.5f, 8.0f), glm::vec3(2.6f, 0.5f, 8.0f), glm::vec3(-2.6f, 0.5f, 3.0f),
                              glm::vec3(2.6f, 0.5f, 3.0f)}) {
    balls.push_back(place("Ball", ball, at));
  }
  balls[1]->SetLocalScale({0.6f, 1.4f, 0.8f});
  const glm::vec3 centre{0.0f, 1.2f, 5.5f}, stretch{3.0f, 1.0f, 1.5f};
  const float yaw = 25.0f;
  GameObject* stretched = place("Stretched", ball, centre);
  stretched->SetLocalEulerAngles({0.0f, yaw, 0.0f});
  stretched->SetLocalScale(stretch);
  balls.push_back(stretched);

  // The same shape with the turn and the stretch built into its vertices and normals.
  const glm::mat3 turn = glm::mat3(glm::rotate(glm::mat4(1.0f), glm::radians(yaw), glm::vec3(0, 1, 0)));
  Mesh built = *ball;
  for (Vertex& v : built.vertices) {
    v.position = turn * (stretch * v.position);
    v.normal = glm::normalize(turn * (v.normal / stretch));
  }
  built.Commit();
  GameObject* reference = place("Built", std::make_shared<Mesh>(std::move(built)), centre);

  reference->SetActive(false);
  const PngImage among = Shoot("among");
  for (GameObject* o : balls) o->SetActive(false);
  reference->SetActive(true);
  const PngImage alone = Shoot("alone");

  // Points of the surface turned to the camera, away from its outline.
  const glm::vec3 eye = scene.camera->gameObject().WorldPosition();
  int compared = 0;
  for (int ring = 1; ring < 8; ++ring) {
    for (int step = 0; step < 16; ++step) {
      const float polar = glm::radians(22.5f * static_cast<float>(ring)), around = glm::radians(22.5f * static_cast<float>(step));
      const glm::vec3 u{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
      const glm::vec3 point = centre + turn * (stretch * (0.5f * u));
      const glm::vec3 normal = glm::normalize(turn * (u / stretch));
      if (glm::dot(normal, glm::normalize(eye - point)) < 0.4f) continue;
      ++compared;
      const Rgb a = At(among, point), b = At(alone, point);
      EXPECT_TRUE(Near(a, b, 6)) << "at ring " << ring << " step " << step << ": " << a[0] << "," << a[1] << "," << a[2]
                                 << " against " << b[0] << "," << b[1] << "," << b[2];
    }
  }
  EXPECT_GT(compared, 20);
}

TEST_F(SceneRenderTest, HandingTheDriverThePictureInPiecesDrawsTheSamePicture) {
  scene.DrawTrail();
  backend.renderer().SetFlushTriangles(0);
  const PngImage whole = Shoot("whole");
  EXPECT_EQ(backend.renderer().flushes(), 0u);
  // After every draw: the opaque, the see-through and the trail's, each on its own.
  backend.renderer().SetFlushTriangles(1);
  const PngImage pieces = Shoot("pieces");
  EXPECT_EQ(backend.renderer().flushes(), backend.renderer().drawCalls());
  ASSERT_EQ(whole.width, pieces.width);
  ASSERT_EQ(whole.height, pieces.height);
  EXPECT_TRUE(whole.rgb == pieces.rgb);
}

TEST_F(SceneRenderTest, WithoutALiveCameraTheStateNameIsBack) {
  scene.camera->gameObject().SetActive(false);
  FrameView view;
  view.stateName = "Loading";
  backend.Render(view);
  ASSERT_TRUE(backend.SaveScreenshot(dir / "text.png"));
  PngImage image;
  ASSERT_TRUE(image.Load(dir / "text.png"));
  EXPECT_EQ(image.At(0, 0), Bytes(view.clearColour));
  int ink = 0;
  for (int x = 0; x < image.width; ++x) ink += !Near(image.At(x, image.height / 2), Bytes(view.clearColour), 2);
  EXPECT_GT(ink, 0);
}

}  // namespace
}  // namespace engine::test
