#pragma once
// The station's ids and constants: the size of a world's lot, and the collider layers the
// station's taps are tested against. The layer numbers are fixed so that code can build
// masks without looking names up; the names are what object templates use.

#include "engine/physics/Layers.h"

namespace lapyard {

// Parking spaces of a world's lot, and so the most cars a world can have.
inline constexpr int kParkSpaceCount = 24;

inline constexpr int kStationLayer = 8;
inline constexpr int kStationMoneyLayer = 9;
inline constexpr int kSaboteurLayer = 10;

// Names the layers ("Station", "StationMoney", "Saboteur"); before any template is built.
// Calling it again changes nothing.
inline void DefineGameLayers() {
  engine::Layers::Define(kStationLayer, "Station");
  engine::Layers::Define(kStationMoneyLayer, "StationMoney");
  engine::Layers::Define(kSaboteurLayer, "Saboteur");
}

}  // namespace lapyard
