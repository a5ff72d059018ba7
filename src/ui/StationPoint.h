#pragma once
// Points of the station as points of the UI. The main camera projects a station point to
// its pixels; the UI is laid out over the same area, 750 canvas units wide, so pixels turn
// into canvas units by one scale, and from there into any element's own space.

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace lapyard {

// False without a main camera, or for a point behind it.
bool StationToCanvas(const glm::vec3& station, glm::vec2& canvas);
// Into rt's own space (its pivot at the origin), as of the latest layout.
bool StationToLocal(const glm::vec3& station, const engine::RectTransform& rt, glm::vec2& local);

}  // namespace lapyard
