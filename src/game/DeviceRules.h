#pragma once
// The device rules of the start-up, in single precision as the phones computed them, so
// every machine picks the same render size and device class.

#include "core/base/GameEnums.h"

namespace lapyard {

struct RenderSize {
  int width;
  int height;
  bool changed;  // false: the display's own resolution is kept
};

// Scale the display by 0.7, but never below minWidth (then keep the aspect ratio).
RenderSize ComputeRenderResolution(int displayWidth, int displayHeight, int minWidth);
// min(maxRate, refresh rate); an unknown refresh rate (0) counts as maxRate.
int ComputeTargetFrameRate(int maxRate, int refreshHz);
// From the screen's width ÷ height: > 0.7 tablet, > 0.5 phone, else tall phone.
DeviceType ClassifyDevice(float widthOverHeight);

}  // namespace lapyard
