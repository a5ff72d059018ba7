/*
 * Stateless arithmetic that turns display measurements into a render size, a frame rate and a
 * device class.
 */
#include "game/DeviceRules.h"

#include <algorithm>

namespace lapyard {

RenderSize ComputeRenderResolution(int displayWidth, int displayHeight, int minWidth) {
  if (displayWidth <= minWidth || displayHeight <= 0) return {displayWidth, displayHeight, false};
  const float scale = 0.7f;
  int w = static_cast<int>(static_cast<float>(displayWidth) * scale);
  int h = static_cast<int>(static_cast<float>(displayHeight) * scale);
  // With minWidth 800, 1080 x 1920 scales to a width below 800, so it becomes 800 x 1422.
  if (w < minWidth) {
    const float aspect = static_cast<float>(displayWidth) / static_cast<float>(displayHeight);
    w = minWidth;
    h = static_cast<int>(static_cast<float>(minWidth) / aspect);
  }
  return {w, h, true};
}

int ComputeTargetFrameRate(int maxRate, int refreshHz) {
  if (refreshHz <= 0) return maxRate;
  return std::min(maxRate, refreshHz);
}

// The bounds are exclusive: exactly 0.5 is PhoneX, while 720 / 1280 = 0.5625 is Phone.
DeviceType ClassifyDevice(float r) {
  if (r > 0.7f) return DeviceType::Ipad;
  if (r > 0.5f) return DeviceType::Phone;
  return DeviceType::PhoneX;
}

}  // namespace lapyard
