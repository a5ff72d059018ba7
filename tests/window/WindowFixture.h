#pragma once
// A real window on the test display (a virtual X server, see tests/CMakeLists.txt), opened
// for one test and closed after it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/SdlBackend.h"

namespace engine::test {

class WindowTest : public ::testing::Test {
 protected:
  // What the window is opened with; a fixture may ask for more.
  virtual BackendConfig Config() const { return {}; }

  void SetUp() override {
    ASSERT_TRUE(backend.Open(Config())) << "the window tests need a display (run them under xvfb-run)";
    // Whatever the server said about the new window is not part of any test.
    Poll();
    app.clear();
    pointer.clear();
  }
  void TearDown() override { backend.Close(); }

  void Poll() { backend.PollEvents(app, pointer); }

  SdlBackend backend;
  std::vector<AppEvent> app;
  std::vector<PointerEvent> pointer;
};

}  // namespace engine::test
