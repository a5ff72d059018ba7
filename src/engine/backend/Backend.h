#pragma once
// What the runtime needs from a platform: events, the display, frame pacing and drawing.
// Two exist: headless/ (no window, fixed step) and sdl/ (SDL2 + OpenGL).

#include <string>
#include <vector>

#include "engine/base/AppEvents.h"

namespace engine {

struct DisplayInfo {
  int width = 720;    // the current display mode, in pixels
  int height = 1280;
  int refreshHz = 60;
};

// Pointer input in screen pixels (origin top-left), as the backend saw it this frame.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Wheel } kind;
  float x = 0, y = 0;
  float wheel = 0;
};

// Multisampling of the scene. Auto has it on a graphics card, where it is nearly free, and
// off on a software rasterizer, where it costs as much as drawing the picture again and
// pushes the frame past 60 a second.
enum class Multisampling { Auto, On, Off };

struct BackendConfig {
  int windowWidth = 720;
  int windowHeight = 1280;
  std::string title = "Lapyard";
  Multisampling multisampling = Multisampling::Auto;
};

struct DrawList;

// What the game wants shown this frame besides the scene: its UI, drawn over the game's
// area; the state's name (the window's title) and the colour behind the UI while no
// camera draws. Without a UI list the window shows the state's name in blocky letters.
struct FrameView {
  const char* stateName = "";
  float clearColour[3] = {0.1f, 0.1f, 0.12f};
  const DrawList* ui = nullptr;  // must live until the next frame (a screenshot draws it again)
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Open the platform (the window, for sdl). False with one log line when it cannot.
  virtual bool Open(const BackendConfig& config) = 0;
  virtual void Close() {}

  virtual DisplayInfo Display() const = 0;
  // Collect the platform's events since the last call, in the order they happened.
  virtual void PollEvents(std::vector<AppEvent>& appEvents, std::vector<PointerEvent>& pointer) = 0;
  // Seconds the coming frame stands for: fixed for headless, measured for a window.
  virtual float NextFrameDelta() = 0;
  // True for the fixed-step loop: frame time needs no smoothing.
  virtual bool FixedStep() const = 0;
  virtual void Render(const FrameView& view) = 0;
  // Whether Render puts the view on a screen; without one the UI's draw list is built only
  // by whoever asks for it.
  virtual bool Presents() const { return true; }

  // Device settings the start-up applies.
  virtual void SetRenderResolution(int width, int height) = 0;
  virtual void SetTargetFrameRate(int fps) = 0;
  virtual void SetKeepAwake(bool on) = 0;
  virtual void SetMultiTouch(bool on) = 0;
  // Width ÷ height of the screen the game is laid out on.
  virtual float ScreenAspect() const = 0;
};

}  // namespace engine
