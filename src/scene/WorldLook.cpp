/*
 * Holds one fixed row of colours and scenery kind per world and hands out references into that
 * table. The rows are never changed after they are built, so a caller may keep the reference for
 * as long as it likes, as the scenery builder does while it assembles its meshes.
 */
#include "scene/WorldLook.h"

#include <array>

namespace lapyard {
namespace {

constexpr glm::vec4 C(float r, float g, float b) { return {r, g, b, 1.0f}; }

// A row's position is its world number: row 2, NeonCity, is the look of world 2, so moving a row
// changes which world gets it. Values fill the members of WorldLook by position, with sky as the
// one colour without alpha.
const std::array<WorldLook, 8> kLooks{{
    {Scenery::Meadow, C(0.45f, 0.72f, 0.36f), C(0.56f, 0.80f, 0.42f), C(0.34f, 0.35f, 0.40f), C(0.90f, 0.22f, 0.20f),
     C(0.97f, 0.97f, 0.95f), {0.55f, 0.80f, 0.96f}, C(0.98f, 0.92f, 0.78f), C(0.90f, 0.33f, 0.25f)},
    {Scenery::Desert, C(0.89f, 0.74f, 0.49f), C(0.94f, 0.82f, 0.58f), C(0.42f, 0.37f, 0.35f), C(0.95f, 0.55f, 0.15f),
     C(0.98f, 0.95f, 0.88f), {0.98f, 0.80f, 0.58f}, C(0.93f, 0.86f, 0.70f), C(0.30f, 0.62f, 0.70f)},
    {Scenery::NeonCity, C(0.16f, 0.18f, 0.30f), C(0.22f, 0.25f, 0.40f), C(0.10f, 0.11f, 0.17f), C(0.10f, 0.85f, 1.00f),
     C(0.95f, 0.25f, 0.85f), {0.10f, 0.10f, 0.25f}, C(0.30f, 0.32f, 0.50f), C(0.10f, 0.85f, 1.00f)},
    {Scenery::Snow, C(0.90f, 0.94f, 0.98f), C(0.80f, 0.88f, 0.95f), C(0.38f, 0.40f, 0.46f), C(0.20f, 0.45f, 0.90f),
     C(0.98f, 0.98f, 1.00f), {0.72f, 0.84f, 0.96f}, C(0.72f, 0.48f, 0.32f), C(0.85f, 0.20f, 0.22f)},
    {Scenery::Beach, C(0.95f, 0.86f, 0.62f), C(0.30f, 0.75f, 0.85f), C(0.40f, 0.40f, 0.44f), C(0.98f, 0.45f, 0.35f),
     C(0.98f, 0.98f, 0.96f), {0.50f, 0.85f, 0.98f}, C(0.98f, 0.96f, 0.90f), C(0.20f, 0.70f, 0.62f)},
    {Scenery::Volcano, C(0.30f, 0.22f, 0.22f), C(0.42f, 0.28f, 0.24f), C(0.18f, 0.17f, 0.19f), C(1.00f, 0.50f, 0.10f),
     C(0.20f, 0.18f, 0.18f), {0.35f, 0.18f, 0.20f}, C(0.45f, 0.40f, 0.40f), C(0.95f, 0.40f, 0.12f)},
    {Scenery::Autumn, C(0.70f, 0.62f, 0.34f), C(0.80f, 0.55f, 0.28f), C(0.36f, 0.34f, 0.36f), C(0.80f, 0.30f, 0.15f),
     C(0.98f, 0.92f, 0.80f), {0.96f, 0.82f, 0.66f}, C(0.92f, 0.84f, 0.70f), C(0.55f, 0.25f, 0.20f)},
    {Scenery::Moon, C(0.56f, 0.55f, 0.62f), C(0.66f, 0.65f, 0.72f), C(0.24f, 0.22f, 0.32f), C(0.55f, 0.35f, 0.98f),
     C(0.92f, 0.92f, 0.98f), {0.08f, 0.07f, 0.18f}, C(0.85f, 0.86f, 0.92f), C(0.50f, 0.35f, 0.95f)},
}};

}  // namespace

const WorldLook& LookOf(int world) {
  // The check comes before the cast, because -1 as size_t would be a huge index.
  if (world < 0 || world >= static_cast<int>(kLooks.size())) return kLooks[0];
  return kLooks[static_cast<size_t>(world)];
}

}  // namespace lapyard
