#pragma once
// Where in the window the game is drawn, and how many pixels the 3D pass gets.

#include "engine/render/Camera.h"

namespace engine {

// The game keeps a portrait shape from a tall phone to a tablet: width ÷ height stays in
// this range, with bars outside.
inline constexpr float kGameMinAspect = 0.45f;
inline constexpr float kGameMaxAspect = 0.75f;

// The largest area of that shape in a window of this many pixels, centred.
PixelArea FitGameViewport(int windowWidth, int windowHeight, float minAspect = kGameMinAspect,
                          float maxAspect = kGameMaxAspect);

struct TargetSize {
  int width, height;
};

// The offscreen size of the 3D pass: the game area scaled by the render resolution the
// start-up chose against the game area's width when it chose (a phone's full screen),
// never above the game area itself; the game area as it is when none was chosen.
TargetSize SceneTargetSize(const PixelArea& game, int renderWidth, int displayWidth);

}  // namespace engine
