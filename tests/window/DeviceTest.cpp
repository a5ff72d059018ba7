// The display, the window's shape, frame time and the device settings the start-up applies.

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>

#include "engine/base/Log.h"
#include "window/WindowFixture.h"

namespace engine::test {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using DeviceTest = WindowTest;

TEST_F(DeviceTest, DisplayIsTheVirtualScreen) {
  // tests/CMakeLists.txt runs these tests on a 1280 × 1400 screen.
  const DisplayInfo d = backend.Display();
  EXPECT_EQ(d.width, 1280);
  EXPECT_EQ(d.height, 1400);
  EXPECT_GT(d.refreshHz, 0);
}

TEST_F(DeviceTest, PortraitWindowOfTheConfiguredSizeAndAspectFollowsAResize) {
  int w = 0, h = 0;
  SDL_GetWindowSize(backend.window(), &w, &h);
  // The configured 720 × 1280, or that shape shrunk to the screen's usable area (which a
  // busy virtual display sometimes reports smaller for a moment).
  EXPECT_LE(w, 720);
  EXPECT_GT(w, 0);
  EXPECT_EQ(w * 1280, h * 720);
  EXPECT_FLOAT_EQ(backend.ScreenAspect(), 720.0f / 1280.0f);
  EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_RESIZABLE);

  SDL_SetWindowSize(backend.window(), 900, 1200);
  Poll();
  SDL_GetWindowSize(backend.window(), &w, &h);
  ASSERT_EQ(w, 900) << "the test display did not resize the window";
  EXPECT_FLOAT_EQ(backend.ScreenAspect(), 0.75f);
}

TEST_F(DeviceTest, TheContextIsOpenGl33Core) {
  int major = 0, minor = 0, profile = 0;
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
  EXPECT_EQ(major * 10 + minor, 33);
  EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
  EXPECT_FALSE(backend.FixedStep());
}

TEST_F(DeviceTest, FrameDeltaIsTheWallTimeBetweenCalls) {
  const auto t0 = Clock::now();
  backend.NextFrameDelta();
  const auto t1 = Clock::now();
  backend.Render(FrameView{});  // some real work between the two calls
  const auto t2 = Clock::now();
  const float delta = backend.NextFrameDelta();
  const auto t3 = Clock::now();
  // Both are the system's monotonic clock; the slack covers the float's rounding.
  EXPECT_GE(delta, Seconds(t2 - t1) - 1e-5);
  EXPECT_LE(delta, Seconds(t3 - t0) + 1e-5);
  // Each call measures from the previous one: a third call right away stays within what
  // passed since the second (a comparison with `delta` would depend on the scheduler).
  const float next = backend.NextFrameDelta();
  EXPECT_LE(next, Seconds(Clock::now() - t3) + 1e-5);
}

TEST_F(DeviceTest, KeepAwakeSwitchesTheScreenSaver) {
  backend.SetKeepAwake(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  backend.SetKeepAwake(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(DeviceTest, RenderResolutionIsKeptAndLogged) {
  LogCapture log;
  backend.SetRenderResolution(800, 1422);
  EXPECT_EQ(backend.renderWidth(), 800);
  EXPECT_EQ(backend.renderHeight(), 1422);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "render resolution set to 800x1422"));

  backend.SetRenderResolution(0, -5);
  EXPECT_EQ(backend.renderWidth(), 800);
  EXPECT_EQ(backend.renderHeight(), 1422);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(DeviceBeforeOpen, SettingsMadeBeforeTheWindowOpensApply) {
  SdlBackend backend;
  backend.SetKeepAwake(true);
  backend.SetMultiTouch(false);
  backend.SetTargetFrameRate(30);
  ASSERT_TRUE(backend.Open(BackendConfig{}));
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  EXPECT_EQ(backend.targetFrameRate(), 30);

  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 1;
  SDL_PushEvent(&e);
  e.tfinger.fingerId = 2;
  SDL_PushEvent(&e);
  std::vector<AppEvent> app;
  std::vector<PointerEvent> pointer;
  backend.PollEvents(app, pointer);
  EXPECT_EQ(pointer.size(), 1u) << "multi-touch was turned off before the window opened";
  backend.Close();
}

TEST(DeviceBeforeOpen, AnUnusableWindowSizeFallsBackToTheDefault) {
  SdlBackend backend;
  LogCapture log;
  BackendConfig config;
  config.windowWidth = 0;
  config.windowHeight = -3;
  ASSERT_TRUE(backend.Open(config));
  int w = 0, h = 0;
  SDL_GetWindowSize(backend.window(), &w, &h);
  // The default 720 × 1280, or that shape fitted to what the virtual display reports as
  // usable at that moment.
  EXPECT_LE(w, 720);
  EXPECT_GT(w, 0);
  EXPECT_EQ(w * 1280, h * 720);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  backend.Close();
}

TEST(DeviceBeforeOpen, AWindowTallerThanTheScreenIsShrunkKeepingItsShape) {
  SdlBackend backend;
  BackendConfig config;
  config.windowWidth = 1000;
  config.windowHeight = 2000;  // the test screen is 1400 high
  ASSERT_TRUE(backend.Open(config));
  int w = 0, h = 0;
  SDL_GetWindowSize(backend.window(), &w, &h);
  EXPECT_LE(h, 1400);
  EXPECT_NEAR(static_cast<float>(w) / static_cast<float>(h), 0.5f, 0.01f);
  backend.Close();
}

}  // namespace
}  // namespace engine::test
