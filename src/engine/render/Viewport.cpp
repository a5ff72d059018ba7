/*
 * Fits the game into the window by shortening whichever side breaks the aspect range, then derives
 * the 3D pass's size from that area. Sizes are kept to at least one pixel, so a window of zero
 * height causes no division by zero.
 */
#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelArea FitGameViewport(int windowWidth, int windowHeight, float minAspect, float maxAspect) {
  const int w = std::max(windowWidth, 1), h = std::max(windowHeight, 1);
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  PixelArea area{0, 0, w, h};
  // A 1000 × 1000 window with a maximum of 0.75 gives a width of 750 and x = 125.
  if (aspect > maxAspect) {
    area.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * maxAspect)));
  } else if (aspect < minAspect) {
    area.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / minAspect)));
  }
  area.x = (w - area.width) / 2;
  area.y = (h - area.height) / 2;
  return area;
}

TargetSize SceneTargetSize(const PixelArea& game, int renderWidth, int displayWidth) {
  float scale = 1.0f;
  // A render width of 720 on a 1440 display halves both sides.
  if (renderWidth > 0 && displayWidth > 0) scale = std::min(1.0f, static_cast<float>(renderWidth) / static_cast<float>(displayWidth));
  return {std::max(1, static_cast<int>(std::lround(static_cast<float>(game.width) * scale))),
          std::max(1, static_cast<int>(std::lround(static_cast<float>(game.height) * scale)))};
}

}  // namespace engine
