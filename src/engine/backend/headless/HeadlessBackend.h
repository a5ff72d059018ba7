#pragma once
// No window: a fixed time step, a virtual display, and events that tests and scripts
// inject. Every run with the same inputs plays the same game.

#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(float step = 1.0f / 60.0f, DisplayInfo display = {}) : step_(step), display_(display) {}

  bool Open(const BackendConfig&) override { return true; }
  DisplayInfo Display() const override { return display_; }
  void PollEvents(std::vector<AppEvent>& appEvents, std::vector<PointerEvent>& pointer) override;
  float NextFrameDelta() override { return step_; }
  bool FixedStep() const override { return true; }
  void Render(const FrameView&) override { ++framesRendered_; }
  bool Presents() const override { return false; }

  void SetRenderResolution(int width, int height) override {
    renderWidth_ = width;
    renderHeight_ = height;
  }
  void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
  void SetKeepAwake(bool on) override { keepAwake_ = on; }
  void SetMultiTouch(bool on) override { multiTouch_ = on; }
  float ScreenAspect() const override {
    return static_cast<float>(display_.width) / static_cast<float>(display_.height);
  }

  // Delivered at the next PollEvents, in order.
  void Push(AppEvent e) { pendingApp_.push_back(e); }
  void Push(const PointerEvent& e) { pendingPointer_.push_back(e); }
  void SetDisplay(DisplayInfo d) { display_ = d; }
  // Takes effect from the next frame: one booted game can then be measured at several steps.
  void SetStep(float step) { step_ = step; }

  int renderWidth() const { return renderWidth_; }
  int renderHeight() const { return renderHeight_; }
  int targetFrameRate() const { return targetFrameRate_; }
  bool keepAwake() const { return keepAwake_; }
  bool multiTouch() const { return multiTouch_; }
  long framesRendered() const { return framesRendered_; }

 private:
  float step_;
  DisplayInfo display_;
  std::vector<AppEvent> pendingApp_;
  std::vector<PointerEvent> pendingPointer_;
  int renderWidth_ = 0, renderHeight_ = 0;
  int targetFrameRate_ = 0;
  bool keepAwake_ = false;
  bool multiTouch_ = true;
  long framesRendered_ = 0;
};

}  // namespace engine
