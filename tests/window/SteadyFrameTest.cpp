// A steady frame of the window (events, frame time, drawing) makes no heap allocation of
// ours. The counter sees every C++ allocation in this test program.

#include <gtest/gtest.h>

#include "engine/render/Glow.h"
#include "engine/render/ParticleSystem.h"
#include "support/AllocationCounter.h"
#include "window/TestScene.h"
#include "window/WindowFixture.h"

namespace engine::test {
namespace {

using lapyard::test::Allocations;
using SteadyFrameTest = WindowTest;

TEST_F(SteadyFrameTest, FramesAfterTheFirstAllocateNothing) {
  FrameView view;
  view.stateName = "Main";
  app.reserve(16);
  pointer.reserve(64);
  backend.Render(view);  // the first frame sets the title and lays the text out

  const long before = Allocations();
  for (int i = 0; i < 50; ++i) {
    app.clear();
    pointer.clear();
    Poll();
    backend.NextFrameDelta();
    view.clearColour[0] = static_cast<float>(i) / 50.0f;
    backend.Render(view);
  }
  EXPECT_EQ(Allocations() - before, 0);

  // A new state may allocate once, and then no more.
  view.stateName = "Loading";
  backend.Render(view);
  const long afterChange = Allocations();
  for (int i = 0; i < 10; ++i) backend.Render(view);
  EXPECT_EQ(Allocations() - afterChange, 0);
}

TEST_F(SteadyFrameTest, DrawingAMovingSceneAllocatesNothingOnceWarm) {
  TestScene scene;
  auto* sparks = scene.label->AddComponent<ParticleSystem>();
  sparks->loop = true;
  sparks->rate = 40.0f;
  scene.camera->gameObject().AddComponent<Glow>();
  auto* text = scene.label->GetComponent<TextMesh>();
  char digits[8];
  const auto frame = [&](int i) {
    scene.trail->SetLocalPosition({-3.0f + 0.05f * static_cast<float>(i % 80), 0.4f, 5.0f});
    scene.trailRenderer->Step(1.0f / 60.0f);
    sparks->Simulate(1.0f / 60.0f);
    digits[0] = static_cast<char>('0' + i % 10);
    digits[1] = '\0';
    text->SetText(digits);  // a counter ticking over: same length, new digits
    backend.Render(FrameView{});
  };
  // The first frames upload the meshes and textures and grow the frame's arrays.
  for (int i = 0; i < 90; ++i) frame(i);
  const long before = Allocations();
  for (int i = 90; i < 150; ++i) frame(i);
  EXPECT_EQ(Allocations() - before, 0);
}

}  // namespace
}  // namespace engine::test
