#pragma once
// The space the flying bonus roams in: screen-relative units laid over the free part of the
// screen, between the HUD's head at the top and the upgrade buttons at the bottom. Its
// origin is the middle of that band; one unit across is a fifth of the canvas (less when the
// flyer is too large for it), so x = ±2 keeps the whole flyer on screen and x = 4, where it
// comes from and leaves to, lies beyond the edge. Up and down, a unit is the same length
// when the band is tall enough (a phone), shorter on a flat screen (a tablet): the highest
// point a flight reaches, a target at y = 3 lifted by its path, stays inside the band.
//
//   UiWorldFrame f = UiWorldFrame::Fit(750, bandBottom, bandTop, flyerRadius);
//   glm::vec2 canvas = f.ToCanvas({2, -3});

#include <glm/glm.hpp>

namespace lapyard {

struct UiWorldFrame {
  // Canvas widths in x units.
  static constexpr float kUnitsAcross = 5.0f;
  // The farthest a roaming target lies from the middle, across and up or down.
  static constexpr float kReachX = 2.0f;
  // A target's y of 3, raised by the path's lift (1.2) and its largest wiggle (0.15).
  static constexpr float kReachY = 3.75f;

  glm::vec2 origin{375.0f, 667.0f};  // canvas point of (0, 0)
  glm::vec2 unit{150.0f, 150.0f};    // canvas units per frame unit

  // The band runs from bandBottom to bandTop in canvas y; margin is how far the flyer
  // reaches from its centre. A band too small for the flyer still gives a usable frame.
  static UiWorldFrame Fit(float canvasWidth, float bandBottom, float bandTop, float margin);

  glm::vec2 ToCanvas(glm::vec2 p) const { return origin + p * unit; }
  glm::vec2 FromCanvas(glm::vec2 c) const { return (c - origin) / unit; }
};

}  // namespace lapyard
