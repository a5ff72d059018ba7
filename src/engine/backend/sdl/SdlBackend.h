#pragma once
// The desktop window: SDL2 for the window, input and timing, OpenGL 3.3 core (through
// libepoxy) for drawing. While the scene has a live camera it draws the scene through the
// renderer, in the game's portrait area of the window with bars beside it, before that
// (the start-up) the frame's colour; the UI goes over it. A frame without UI shows the
// game state's name in a blocky built-in font instead.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/BlockText.h"
#include "engine/backend/sdl/SdlEventMap.h"
#include "engine/backend/sdl/SolidQuads.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlUiPass.h"

namespace engine {

// Whether a GL_RENDERER name is one of the drivers that draw on the processor.
bool IsSoftwareRenderer(std::string_view name);

class SdlBackend final : public Backend {
 public:
  // Logged, as the only line, when there is no screen to open a window on.
  static constexpr const char* kNoDisplayText = "no display found; run with --headless";

  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool Open(const BackendConfig& config) override;
  void Close() override;

  DisplayInfo Display() const override;
  DisplayInfo GameScreen() const override;
  void PollEvents(std::vector<AppEvent>& appEvents, std::vector<PointerEvent>& pointer) override;
  float NextFrameDelta() override;
  bool FixedStep() const override { return false; }
  void Render(const FrameView& view) override;

  void SetRenderResolution(int width, int height) override;
  void SetTargetFrameRate(int fps) override;
  void SetKeepAwake(bool on) override;
  void SetMultiTouch(bool on) override;
  float ScreenAspect() const override;

  // Draws the last frame again into the back buffer and writes it as a PNG. False with one
  // log line when there is no window or the file cannot be written.
  bool SaveScreenshot(const std::filesystem::path& path);

  // Frames as fast as they can be drawn, without vsync or a frame limiter, so that a
  // benchmark measures the work of a frame and not the wait for the next one.
  void SetUnpaced(bool on);

  // Parts of the picture a benchmark leaves out, to see what each costs alone; a player's
  // frame draws them all.
  struct SkippedPasses {
    bool scene = false;    // the whole 3D picture (the game area is cleared instead)
    bool blended = false;  // the 3D picture's see-through objects: trails, particles, glass
    bool glow = false;     // world 5's glow
    bool ui = false;       // every sprite and text over the picture
  };
  void SetSkippedPasses(const SkippedPasses& skip) {
    skip_ = skip;
    renderer_.SetSkipBlended(skip.blended);
  }

  SDL_Window* window() const { return window_; }
  // The keys pressed since the last call (SDL key codes).
  void TakeKeys(std::vector<int32_t>& out) { events_.TakeKeys(out); }
  bool vsync() const { return vsync_; }
  // Samples per pixel of the 3D picture (0: none); known once the scene was drawn.
  int multisamples() const { return renderer_.samples(); }
  // The driver draws on the processor (Mesa's llvmpipe or softpipe, a software fallback).
  bool softwareRenderer() const { return softwareRenderer_; }
  // The game's area of the window in drawable pixels, origin top-left.
  PixelArea gameViewport() const;
  const GlRenderer& renderer() const { return renderer_; }
  GlRenderer& renderer() { return renderer_; }
  const GlUiPass& uiPass() const { return uiPass_; }
  int renderWidth() const { return renderWidth_; }
  int renderHeight() const { return renderHeight_; }
  int targetFrameRate() const { return targetFps_; }
  bool keepAwake() const { return keepAwake_; }
  bool multiTouch() const { return multiTouch_; }

 private:
  bool CreateWindowAndContext(int width, int height);
  void FitToScreen(int& width, int& height) const;
  void ApplySwapInterval();
  void ApplyKeepAwake();
  // Clears and draws the last view into the back buffer; no swap.
  void DrawFrame();
  // The scene through every live camera; false when the renderer cannot draw.
  bool DrawScene(int drawableWidth, int drawableHeight);
  // The game's area in the frame's colour, black beside it.
  void ClearArea(const PixelArea& game, int drawableWidth, int drawableHeight);
  void Pace();

  BackendConfig config_;
  bool videoInit_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
  bool unpaced_ = false;
  SkippedPasses skip_;

  SdlEventMap events_;
  SolidQuads quads_;
  std::array<PixelRect, kBlockTextMaxRects> rects_{};
  GlRenderer renderer_;
  bool softwareRenderer_ = false;
  GlUiPass uiPass_;
  RenderFrame frame_;
  std::vector<Camera*> cameraOrder_;
  int laidOutWidth_ = -1, laidOutHeight_ = -1;

  // The last view Render was given: the screenshot draws it again.
  std::string stateName_;
  float clearColour_[3] = {0, 0, 0};
  const DrawList* ui_ = nullptr;
  std::string title_;
  bool textDirty_ = true;

  uint64_t lastDeltaCounter_ = 0;
  uint64_t lastPresentCounter_ = 0;

  int renderWidth_ = 0, renderHeight_ = 0;
  int scaleDisplayWidth_ = 0;  // the game area's width the render resolution is measured against
  int targetFps_ = 0;
  bool keepAwake_ = false;
  bool multiTouch_ = true;
};

}  // namespace engine
