// Textures on surfaces: a PNG below the resource root, and a missing one shown plain.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "support/TempDir.h"
#include "window/PngImage.h"
#include "window/TestScene.h"
#include "window/WindowFixture.h"

namespace engine::test {
namespace {

using lapyard::test::TempDir;

// Each test draws a textured board in a real window, saves the picture and reads it back. Shoot
// renders and reloads one frame, and At finds the pixel that a point on the board lands on.
class TextureTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Four texels across: red, red, blue, blue.
    std::filesystem::create_directories(root / "Textures");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    // Each colour covers two texels, so the middle of a half lies between two equal texels and
    // filtering cannot mix in the other colour.
    const uint8_t texels[16] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    std::copy(std::begin(texels), std::end(texels), px);
    ASSERT_EQ(IMG_SavePNG(s, (root / "Textures/halves.png").c_str()), 0);
    SDL_FreeSurface(s);
    Resources::SetRoot(root.Path());

    // A board facing the camera, in the middle of the view.
    board = GameObject::Create("Board", scene.root);
    board->SetLocalPosition({0.0f, 2.0f, 2.0f});
    board->SetLocalEulerAngles({60.0f, 0.0f, 0.0f});  // square to the camera's 30° look down
    renderer = board->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::make_shared<Mesh>(meshes::Plane(4.0f, 2.0f)));
    Material m;
    // Without light the texel colours reach the picture unshaded, so the tests can compare them
    // within 3 steps.
    m.unlit = true;
    m.texture = "Textures/halves";
    renderer->SetMaterial(m);
  }
  void TearDown() override {
    // The root is set through a static call and would outlive the temporary directory it points
    // to.
    Resources::SetRoot({});
    WindowTest::TearDown();
  }
  PngImage Shoot() {
    backend.Render(FrameView{});
    // Shoot returns a value, so it needs EXPECT here: ASSERT works only in functions returning
    // void.
    EXPECT_TRUE(backend.SaveScreenshot(root / "shot.png"));
    PngImage image;
    EXPECT_TRUE(image.Load(root / "shot.png"));
    return image;
  }
  Rgb At(const PngImage& image, const glm::vec3& local) {
    const glm::vec3 world = glm::vec3(board->WorldMatrix() * glm::vec4(local, 1.0f));
    const glm::vec3 s = scene.camera->WorldToScreenPoint(world);
    // Screen y counts up from the bottom but picture rows count down from the top, so y = 0 reads
    // the last row.
    return image.At(static_cast<int>(s.x), scene.camera->pixelHeight() - 1 - static_cast<int>(s.y));
  }

  TestScene scene;
  TempDir root;
  GameObject* board = nullptr;
  MeshRenderer* renderer = nullptr;
};

TEST_F(TextureTest, APngTexturesTheSurfaceWhereItsCoordinatesSay) {
  LogCapture log;
  const PngImage image = Shoot();
  EXPECT_TRUE(Near(At(image, {-1.0f, 0.0f, 0.0f}), {255, 0, 0}, 3)) << "the left half is red";
  EXPECT_TRUE(Near(At(image, {1.0f, 0.0f, 0.0f}), {0, 0, 255}, 3)) << "the right half is blue";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // The material's colour tints the texture.
  renderer->material().colour = {1.0f, 1.0f, 1.0f, 1.0f};
  // The tint multiplies the texel: 255 × 0.5 is 127.5, hence the 128 expected below.
  renderer->material().colour.r = 0.5f;
  const PngImage tinted = Shoot();
  EXPECT_TRUE(Near(At(tinted, {-1.0f, 0.0f, 0.0f}), {128, 0, 0}, 3));
}

TEST_F(TextureTest, AMissingTextureShowsPlainWithOneLine) {
  renderer->material().texture = "Textures/nowhere";
  LogCapture log;
  const PngImage first = Shoot();
  // A second frame shows that the failed load is reported once and not per draw.
  const PngImage second = Shoot();
  EXPECT_TRUE(Near(At(first, {-1.0f, 0.0f, 0.0f}), {255, 255, 255}, 3));
  EXPECT_TRUE(Near(At(second, {1.0f, 0.0f, 0.0f}), {255, 255, 255}, 3));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("texture \"Textures/nowhere\" cannot be read"));
}

}  // namespace
}  // namespace engine::test
