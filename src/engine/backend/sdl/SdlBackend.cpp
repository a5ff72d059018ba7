/*
 * Runs the game in an SDL window with an OpenGL 3.3 context. Device settings are stored when they
 * arrive and applied again on opening, so they may be set before the window exists. Each rendered
 * frame updates the title if the state changed, moves the effects on, draws and swaps, then waits
 * if a frame rate has to be kept. Drawing falls back in steps: the scene with the UI over it, the
 * UI on a plain background, or the state's name in block letters. Closing frees the GL objects
 * while their context still exists, then the window, then SDL's video part.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/backend/sdl/BackBufferPng.h"
#include "engine/backend/sdl/IntText.h"
#include "engine/backend/sdl/LeakCheck.h"
#include "engine/base/Clipboard.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Viewport.h"

namespace engine {
namespace {

constexpr int kDefaultWidth = 720;
constexpr int kDefaultHeight = 1280;
constexpr int kDefaultRefreshHz = 60;
// Frame rate kept while minimised when the game set none: nothing is drawn then, so
// vsync no longer holds the loop back.
constexpr int kMinimisedFps = 60;
// How much of the picture a software rasterizer gets to start on at a time (see
// GlRenderer::SetFlushTriangles): small enough that its threads start early, large
// enough that the handing over costs little.
constexpr uint64_t kSoftwareFlushTriangles = 6000;

// NaN and both infinities become 0, so an infinite colour channel turns dark, not full.
float Unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

std::string SizeText(int w, int h) { return IntText(w) + "x" + IntText(h); }

}  // namespace

// Looks for the mark anywhere in the name, since drivers add details around it, as in "llvmpipe
// (LLVM ...)". The match is case-sensitive, and an empty name counts as hardware.
bool IsSoftwareRenderer(std::string_view name) {
  for (std::string_view mark : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (name.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

SdlBackend::SdlBackend() {
  // Room for eight cameras up front, so sorting them in DrawScene does not allocate in an ordinary
  // frame.
  cameraOrder_.reserve(8);
  lastDeltaCounter_ = lastPresentCounter_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() { Close(); }

// A second call while the window is open returns true and ignores the new config. Failures before
// videoInit_ is set undo their own work; later ones go through Close, which releases whatever had
// been made by then.
bool SdlBackend::Open(const BackendConfig& config) {
  if (window_) return true;
  config_ = config;
  if (config_.windowWidth <= 0 || config_.windowHeight <= 0) {
    Log::Warning("window size " + SizeText(config_.windowWidth, config_.windowHeight) + " is not usable; using " +
                 SizeText(kDefaultWidth, kDefaultHeight));
    config_.windowWidth = kDefaultWidth;
    config_.windowHeight = kDefaultHeight;
  }

  // A game in a window keeps the desktop's compositing as it is.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(kNoDisplayText);
    return false;
  }
  // SDL can start its video part without finding a display. The subsystem is released by hand here
  // because Close would skip it while videoInit_ is false.
  if (SDL_GetNumVideoDisplays() < 1) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Log::Error(kNoDisplayText);
    return false;
  }
  videoInit_ = true;

  int width = config_.windowWidth, height = config_.windowHeight;
  FitToScreen(width, height);
  // The scene is multisampled in its own offscreen picture; the window needs none.
  if (!CreateWindowAndContext(width, height)) {
    Log::Error(std::string("cannot open an OpenGL 3.3 window: ") + SDL_GetError());
    Close();
    return false;
  }
  KeepGlDriverForLeakCheck();
  // The block letters are the last fallback of DrawFrame, so failing to set them up ends the
  // opening, while the two passes below may fail and the window stays.
  if (!quads_.Init(kBlockTextMaxRects)) {
    Close();
    return false;
  }
  // Without the 3D renderer the window still shows the start-up; the line says why.
  if (!renderer_.Init()) Log::Error("the 3D renderer is off; only the state name is shown");
  if (!uiPass_.Init()) Log::Error("the UI pass is off; only the state name is shown");

  // Applies what was set before the context and video part existed; until now those calls could
  // only store their values.
  ApplySwapInterval();
  ApplyKeepAwake();
  events_.Reset();
  events_.SetMultiTouch(multiTouch_);
  // Restarts the clocks, so the first frame's delta does not include the time spent creating the
  // window and compiling shaders.
  lastDeltaCounter_ = lastPresentCounter_ = SDL_GetPerformanceCounter();

  int drawableW = 0, drawableH = 0;
  SDL_GL_GetDrawableSize(window_, &drawableW, &drawableH);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  softwareRenderer_ = IsSoftwareRenderer(rendererName ? rendererName : "");
  const bool multisample = config.multisampling == Multisampling::On ||
                           (config.multisampling == Multisampling::Auto && !softwareRenderer_);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Limited to what the driver supports; 0 turns multisampling off. With Auto, a software renderer
  // gets 0 and On still gets samples.
  const int samples = multisample ? std::min(GlRenderer::kSamples, static_cast<int>(maxSamples)) : 0;
  renderer_.SetSamples(samples);
  renderer_.SetFlushTriangles(softwareRenderer_ ? kSoftwareFlushTriangles : 0);
  Log::Info("window " + SizeText(width, height) + " (" + SizeText(drawableW, drawableH) + " pixels), OpenGL " +
            (version ? version : "?") + " on " + (rendererName ? rendererName : "?") + ", vsync " +
            (vsync_ ? "on" : "off") + ", multisampling " + (samples > 1 ? IntText(samples) + "x" : std::string("off")) +
            (softwareRenderer_ && !multisample ? " (software renderer)" : ""));
  // The reader copies SDL's text and frees it with SDL_free, as SDL requires. SDL returns an empty
  // string when there is no text or reading fails, so empty text is passed on as nothing.
  Clipboard::Install({[](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
                      []() -> std::optional<std::string> {
                        char* text = SDL_GetClipboardText();
                        if (!text) return std::nullopt;
                        std::string out(text);
                        SDL_free(text);
                        if (out.empty()) return std::nullopt;
                        return out;
                      }});
  return true;
}

bool SdlBackend::CreateWindowAndContext(int width, int height) {
  // SDL reads these attributes when it creates the window and context, so they must all be set
  // before either. The reset drops values left by an earlier attempt.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

  window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return false;
  context_ = SDL_GL_CreateContext(window_);
  // Epoxy gives the version as major times ten plus minor, so 3.3 is 33 and a driver with 3.1
  // gives 31 and is refused. The query needs a current context, which SDL_GL_CreateContext has
  // just made.
  if (context_ && epoxy_gl_version() < 33) {
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    // Set after the context is deleted, so this text is the one Open reads back with SDL_GetError
    // for its log line.
    SDL_SetError("the driver offers OpenGL %d.%d", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
  }
  if (!context_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  return true;
}

// Shrinks a window that is too big and leaves one that fits alone. For 720x1280 on a usable area
// of 1920x1040 the scale is min(2.67, 0.8125), giving 585x1040. If the bounds cannot be read the
// size stays as asked.
void SdlBackend::FitToScreen(int& width, int& height) const {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  if (width <= usable.w && height <= usable.h) return;
  // Keep the portrait shape the layout is made for.
  const float scale = std::min(static_cast<float>(usable.w) / static_cast<float>(width),
                               static_cast<float>(usable.h) / static_cast<float>(height));
  width = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
  height = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
  Log::Info("the window is made " + SizeText(width, height) + " to fit the screen");
}

// Each handle is tested and cleared in turn, so this serves a half-finished Open, a repeated call
// and the destructor alike. The order matters: GL objects, context, window, then the subsystem.
void SdlBackend::Close() {
  // Takes the SDL functions out of use before SDL's video part, which they depend on, goes away.
  Clipboard::Install({});
  if (context_) {
    // Deleting GL objects acts on the current context, so ours is made current first.
    SDL_GL_MakeCurrent(window_, context_);
    renderer_.Destroy();
    uiPass_.Destroy();
    quads_.Destroy();
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (videoInit_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL keeps some process-wide state (its D-Bus link, hints) until SDL_Quit; the last
    // subsystem to close ends it, so another part (sound) may still hold SDL open.
    if (SDL_WasInit(0) == 0) SDL_Quit();
    videoInit_ = false;
  }
  vsync_ = false;
  ui_ = nullptr;
  stateName_.clear();
  textDirty_ = true;
  // No real drawable has size -1, so a reopened window lays its text out afresh for the new, empty
  // quad buffer.
  laidOutWidth_ = laidOutHeight_ = -1;
}

// Falls back to 720x1280 at 60 Hz before the video part is up or when the mode cannot be read.
// With a window it describes the display the window is on, otherwise the first one.
DisplayInfo SdlBackend::Display() const {
  DisplayInfo info{kDefaultWidth, kDefaultHeight, kDefaultRefreshHz};
  if (!videoInit_) return info;
  int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (index < 0) index = 0;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(index, &mode) != 0 || mode.w <= 0 || mode.h <= 0) {
    Log::Warning(std::string("the display mode cannot be read (") + SDL_GetError() + "); using " +
                 SizeText(info.width, info.height) + " at 60 Hz");
    return info;
  }
  info.width = mode.w;
  info.height = mode.h;
  // SDL gives a refresh rate of 0 when it is unknown; ApplySwapInterval divides by a target taken
  // from this number, so a usable rate is filled in.
  info.refreshHz = mode.refresh_rate > 0 ? mode.refresh_rate : kDefaultRefreshHz;
  return info;
}

// Before there is a window, the configured size stands in for it, or the default size if that is
// not positive.
float SdlBackend::ScreenAspect() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) {
    w = config_.windowWidth > 0 ? config_.windowWidth : kDefaultWidth;
    h = config_.windowHeight > 0 ? config_.windowHeight : kDefaultHeight;
  }
  // The game is laid out on its area, which keeps its shape within the bars.
  const PixelArea game = FitGameViewport(w, h);
  return static_cast<float>(game.width) / static_cast<float>(game.height);
}

// Combines the game area's size in drawable pixels with the refresh rate of the display.
DisplayInfo SdlBackend::GameScreen() const {
  DisplayInfo info = Display();
  if (!window_) return info;
  const PixelArea game = gameViewport();
  info.width = game.width;
  info.height = game.height;
  return info;
}

// Measured in drawable pixels, which outnumber window units on a high-density display. With no
// window the size passed on is 0 by 0.
PixelArea SdlBackend::gameViewport() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return FitGameViewport(w, h);
}

// The surface size is refreshed before the queue is read, and again at a resize inside it, so
// pointer events queued after the resize are mapped with the new size.
void SdlBackend::PollEvents(std::vector<AppEvent>& appEvents, std::vector<PointerEvent>& pointer) {
  if (!videoInit_) return;
  const auto updateSurface = [this] {
    if (!window_) return;
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    events_.SetSurface(w, h, dw, dh);
  };
  updateSurface();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSurface();
    events_.Map(e, appEvents, pointer);
  }
}

// Returns the full time since the previous call, with no upper limit: a stall of two seconds comes
// back as 2. Calling it more than once a frame would split the frame's time between the calls.
float SdlBackend::NextFrameDelta() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds =
      static_cast<double>(now - lastDeltaCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastDeltaCounter_ = now;
  return static_cast<float>(seconds);
}

void SdlBackend::Render(const FrameView& view) {
  if (!window_) return;
  // A null name is treated as empty, which leaves the title without a suffix.
  const char* name = view.stateName ? view.stateName : "";
  if (stateName_ != name) {
    // Only a change of state costs an allocation and a title update.
    stateName_ = name;
    textDirty_ = true;
    title_ = config_.title;
    if (!stateName_.empty()) title_ += " — " + stateName_;
    SDL_SetWindowTitle(window_, title_.c_str());
  }
  for (int i = 0; i < 3; ++i) clearColour_[i] = Unit(view.clearColour[i]);
  // Only the pointer is kept, because SaveScreenshot draws the same list again after this call has
  // returned.
  ui_ = view.ui;

  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) {
    // Trails and particles move on once per shown frame, after the frame's updates and
    // tweens, so they follow where the objects ended up.
    RenderWorld::Get().Simulate(Time().deltaTime);
    DrawFrame();
    SDL_GL_SwapWindow(window_);
  }
  // Runs for a minimised window too; with no swap to wait on, the loop would otherwise spin.
  Pace();
}

// Draws into the back buffer without swapping, so that Render and SaveScreenshot can share it. The
// block letters appear only when neither the scene nor the UI could be drawn.
void SdlBackend::DrawFrame() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  const bool scene = !skip_.scene && DrawScene(w, h);
  if (ui_ && uiPass_.ready() && w > 0 && h > 0) {
    const PixelArea game = FitGameViewport(w, h);
    // With no scene, nothing has cleared the buffer yet, and the UI would be drawn over old
    // pixels.
    if (!scene) ClearArea(game, w, h);
    if (!skip_.ui) uiPass_.Draw(*ui_, game, w, h);
    return;
  }
  if (scene) return;
  // The rectangles stay in the quad buffer between frames and are rebuilt only for a new name or a
  // new drawable size.
  if (textDirty_ || w != laidOutWidth_ || h != laidOutHeight_) {
    const BlockTextLayout layout = LayoutBlockText(stateName_, w, h, rects_);
    quads_.Upload(std::span<const PixelRect>(rects_.data(), layout.rectCount));
    laidOutWidth_ = w;
    laidOutHeight_ = h;
    textDirty_ = false;
  }
  // The scene and UI passes may leave other GL state behind; depth, scissor or blending left on
  // could hide or tint the letters.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glClearColor(clearColour_[0], clearColour_[1], clearColour_[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Light letters on a dark background, dark ones on a light background.
  const float luminance = 0.2126f * clearColour_[0] + 0.7152f * clearColour_[1] + 0.0722f * clearColour_[2];
  const float ink = luminance < 0.5f ? 0.95f : 0.08f;
  const float textColour[3] = {ink, ink, ink};
  quads_.Draw(w, h, textColour);
}

// Clears twice: the whole window to black, then the game's area to the state's colour. The scissor
// box is what limits the second clear, since glClear ignores the viewport.
void SdlBackend::ClearArea(const PixelArea& game, int w, int h) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Black bars beside the game's area, as when the scene draws.
  glEnable(GL_SCISSOR_TEST);
  // GL counts y from the bottom, while the area's y counts from the top. In a window 1000 high, an
  // area at y 50 with height 800 starts at 1000 - 50 - 800 = 150.
  glScissor(game.x, h - game.y - game.height, game.width, game.height);
  glClearColor(clearColour_[0], clearColour_[1], clearColour_[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// Returns false before anything is drawn when there is no camera, no working renderer or no room,
// and DrawFrame then picks a fallback.
bool SdlBackend::DrawScene(int w, int h) {
  const RenderWorld& world = RenderWorld::Get();
  if (world.cameras().empty() || !renderer_.ready() || w <= 0 || h <= 0) return false;
  const PixelArea game = FitGameViewport(w, h);
  // A resolution set before the window opened had no game area to be compared with, so the first
  // scene drawn supplies the width.
  if (renderWidth_ > 0 && scaleDisplayWidth_ <= 0) scaleDisplayWidth_ = game.width;
  const TargetSize size = SceneTargetSize(game, renderWidth_, scaleDisplayWidth_);
  const Camera* main = world.MainCamera();
  const bool began = renderer_.CanDrawDirect(size.width, size.height, game)
                         ? renderer_.BeginDirectScene(game, w, h)
                         : renderer_.BeginScene(size.width, size.height);
  if (!began) return false;

  // Cameras draw in increasing depth; equal depths keep the order they went live in.
  cameraOrder_.assign(world.cameras().begin(), world.cameras().end());
  // An insertion sort in place. The strict comparison never swaps equal depths, which keeps their
  // order: depths 1, 0, 1 become 0, 1, 1 with the first 1 still ahead of the second. The list is
  // short and often sorted already, so this costs little.
  for (size_t i = 1; i < cameraOrder_.size(); ++i) {
    for (size_t j = i; j > 0 && cameraOrder_[j - 1]->depth > cameraOrder_[j]->depth; --j) {
      std::swap(cameraOrder_[j - 1], cameraOrder_[j]);
    }
  }
  GlowSettings glow;
  for (Camera* camera : cameraOrder_) {
    // The camera must know its pixel area before BuildFrame reads the camera.
    camera->SetPixelRect(game);
    BuildFrame(*camera, world, frame_);
    renderer_.DrawCamera(frame_);
    // Glow is applied once to the finished picture, so a single camera decides it. If the main
    // camera is absent or glow is skipped, the default settings go to EndScene.
    if (camera == main && !skip_.glow) glow = {frame_.glow, frame_.glowStrength, frame_.glowThreshold, frame_.glowRadius};
  }
  renderer_.EndScene(glow);
  renderer_.Present(game, w, h);
  return true;
}

// Turns off both brakes on the loop: the swap interval here and the sleep in Pace.
void SdlBackend::SetUnpaced(bool on) {
  unpaced_ = on;
  ApplySwapInterval();
}

// Sleeps for the rest of the frame's period, counted from the end of the previous call. At 30 fps
// with a counter of 1,000,000 ticks a second the period is 33,333; after 20,000 ticks the
// remaining 13,333 become a delay of 13 ms. A remainder of a millisecond or less is not slept.
void SdlBackend::Pace() {
  if (unpaced_) {
    lastPresentCounter_ = SDL_GetPerformanceCounter();
    return;
  }
  int fps = targetFps_;
  if (fps <= 0 && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) fps = kMinimisedFps;
  if (fps > 0) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = frequency / static_cast<uint64_t>(fps);
    const uint64_t elapsed = SDL_GetPerformanceCounter() - lastPresentCounter_;
    // When vsync already holds the frame to the period, what is left is jitter; sleeping
    // it away would miss the next vertical blank.
    if (elapsed + frequency / 1000 < period) {
      // Multiplying before dividing keeps the milliseconds, and rounding down asks for a little
      // less than the remainder.
      SDL_Delay(static_cast<Uint32>((period - elapsed) * 1000 / frequency));
    }
  }
  // Taken after the sleep, so the next period does not count this frame's wait as its own work.
  lastPresentCounter_ = SDL_GetPerformanceCounter();
}

// A size that is not positive is refused and the earlier one stays in force. The new size takes
// effect when DrawScene next works out its target size.
void SdlBackend::SetRenderResolution(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("render resolution " + SizeText(width, height) + " is not usable; it stays as it was");
    return;
  }
  renderWidth_ = width;
  renderHeight_ = height;
  // Chosen against the game area as it is now; a resize later keeps the same share.
  scaleDisplayWidth_ = window_ ? gameViewport().width : 0;
  Log::Info("render resolution set to " + SizeText(width, height));
}

void SdlBackend::SetTargetFrameRate(int fps) {
  // A negative rate counts as 0, which means no target: vsync alone sets the pace.
  targetFps_ = std::max(0, fps);
  ApplySwapInterval();
}

// The swap interval belongs to the current GL context, so without one the call does nothing and
// Open repeats it later.
void SdlBackend::ApplySwapInterval() {
  if (!context_) return;
  if (unpaced_) {
    SDL_GL_SetSwapInterval(0);
    vsync_ = false;
    return;
  }
  // A target that divides the refresh rate is best kept by vsync itself (30 on 60 Hz:
  // every second blank); any other is kept by sleeping in Pace.
  const int refresh = Display().refreshHz;
  int interval = 1;
  // A target of 30 on 60 Hz gives 2. For 45, which does not divide 60, the interval stays 1 and
  // Pace does the rest.
  if (targetFps_ > 0 && targetFps_ < refresh && refresh % targetFps_ == 0) interval = refresh / targetFps_;
  // A driver may refuse an interval above 1; plain vsync is tried then, and Pace sleeps to reach
  // the target. vsync_ is false only when no attempt succeeded.
  vsync_ = SDL_GL_SetSwapInterval(interval) == 0 || (interval != 1 && SDL_GL_SetSwapInterval(1) == 0);
}

void SdlBackend::SetKeepAwake(bool on) {
  keepAwake_ = on;
  ApplyKeepAwake();
}

// The screen saver is controlled through SDL's video part, so before that is up the wish is only
// remembered.
void SdlBackend::ApplyKeepAwake() {
  if (!videoInit_) return;
  if (keepAwake_) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlBackend::SetMultiTouch(bool on) {
  // Kept here as well, because Open resets the event mapper and then hands it this value again.
  multiTouch_ = on;
  events_.SetMultiTouch(on);
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& path) {
  if (!window_) {
    Log::Error("screenshot failed: no window is open");
    return false;
  }
  // A swap leaves the back buffer's contents undefined, so the frame is drawn again before it is
  // read. It uses the name, colour and UI list of the last Render, and effects do not move on
  // because Simulate is not called.
  DrawFrame();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return WriteBackBufferPng(w, h, path);
}

}  // namespace engine
