#pragma once
// The fixed places every world is built around (the paths were laid out around them):
// the parking lot in front of the join point, the station building with its queue, and
// the corner customers walk through. World positions on the ground, x and z.

#include <glm/glm.hpp>

namespace lapyard {

struct GroundBox {
  float minX, minZ, maxX, maxZ;
  bool Contains(float x, float z, float margin = 0.0f) const {
    return x >= minX - margin && x <= maxX + margin && z >= minZ - margin && z <= maxZ + margin;
  }
};

inline constexpr int kParkSpaceCount = 24;
// The lot with its drive to the join point (-2.3, -12).
inline constexpr GroundBox kLotBox{-16.5f, -54.5f, 11.9f, -8.0f};
inline constexpr GroundBox kStationBox{76.0f, 4.0f, 108.0f, 36.0f};
// North and east of the station, where the customers walk in and out.
inline constexpr GroundBox kCustomerCorner{70.0f, 0.0f, 170.0f, 90.0f};

// Where space i stands when no parking layout says otherwise: four rows of six, row 0 in
// front, cars facing +z.
inline glm::vec3 DefaultParkPosition(int i) {
  return {7.7f - 4.0f * static_cast<float>(i % 6), 0.0f, -25.5f - 8.0f * static_cast<float>(i / 6)};
}

}  // namespace lapyard
