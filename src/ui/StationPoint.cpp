/*
 * Projects a station point through the main camera and scales its pixels to the canvas.
 */
#include "ui/StationPoint.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace lapyard {

// On false, canvas is left unwritten. The width check also prevents a division by zero. On a
// screen 1500 pixels wide the scale is 0.5, so pixel (300, 800) becomes (150, 400).
bool StationToCanvas(const glm::vec3& station, glm::vec2& canvas) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || camera->pixelWidth() <= 0) return false;
  const glm::vec3 screen = camera->WorldToScreenPoint(station);
  if (screen.z <= 0.0f) return false;
  // Screen points have their origin at the bottom-left like the canvas.
  canvas = glm::vec2(screen) * (engine::UiSystem::kCanvasWidth / static_cast<float>(camera->pixelWidth()));
  return true;
}

bool StationToLocal(const glm::vec3& station, const engine::RectTransform& rt, glm::vec2& local) {
  glm::vec2 canvas;
  return StationToCanvas(station, canvas) && rt.CanvasToLocal(canvas, local);
}

}  // namespace lapyard
