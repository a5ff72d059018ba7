#pragma once
// The fixed places every world is built around (the paths were laid out around them):
// the parking lot in front of the join point, the station building with its queue, and
// the ground customers walk on. World positions on the ground, x and z.

#include <glm/glm.hpp>

#include "station/StationTypes.h"

namespace lapyard {

struct GroundBox {
  float minX, minZ, maxX, maxZ;
  bool Contains(float x, float z, float margin = 0.0f) const {
    return x >= minX - margin && x <= maxX + margin && z >= minZ - margin && z <= maxZ + margin;
  }
};

// Where every lap begins and ends, in front of the lot; the cars leave it along +z.
inline constexpr glm::vec2 kJoinPoint{106.0f, -22.0f};
// The lot with its drive to the join point.
inline constexpr GroundBox kLotBox{91.8f, -64.5f, 120.2f, -18.0f};
inline constexpr GroundBox kStationBox{76.0f, 4.0f, 108.0f, 36.0f};
// The ground the camera looks across at the station, the lot and the road between them:
// nothing tall stands here.
inline constexpr GroundBox kStageBox{30.0f, -90.0f, 190.0f, 70.0f};
// In front of the station, where the customers queue, board and leave.
inline constexpr GroundBox kCustomerCorner{62.0f, 0.0f, 114.0f, 60.0f};

}  // namespace lapyard
