/*
 * Derives the centre and unit sizes of a roaming space from a canvas width, a vertical band and a
 * margin, replacing unusable inputs so that both units stay above zero.
 */
#include "ui/UiWorldFrame.h"

#include <algorithm>
#include <cmath>

namespace lapyard {

UiWorldFrame UiWorldFrame::Fit(float canvasWidth, float bandBottom, float bandTop, float margin) {
  UiWorldFrame f;
  if (!std::isfinite(canvasWidth) || canvasWidth <= 0.0f) return f;
  if (!std::isfinite(margin) || margin < 0.0f) margin = 0.0f;
  if (!std::isfinite(bandBottom) || !std::isfinite(bandTop) || bandTop < bandBottom) {
    bandBottom = 0.0f;
    bandTop = canvasWidth;
  }
  // Never flattened to nothing: positions must map back from the canvas.
  const float least = canvasWidth / 100.0f;
  const float across = std::min(canvasWidth / kUnitsAcross, (canvasWidth * 0.5f - margin) / kReachX);
  f.unit.x = std::max(across, least);
  const float upDown = ((bandTop - bandBottom) * 0.5f - margin) / kReachY;
  // The max above keeps least <= unit.x, as std::clamp requires. Width 750, margin 75 and a band
  // from 200 to 1100 give x = 150 and y = (450 - 75) / 3.75 = 100.
  f.unit.y = std::clamp(upDown, least, f.unit.x);
  f.origin = {canvasWidth * 0.5f, (bandBottom + bandTop) * 0.5f};
  return f;
}

}  // namespace lapyard
