#include "scene/WorldLook.h"

#include <array>

namespace lapyard {
namespace {

constexpr glm::vec4 C(float r, float g, float b) { return {r, g, b, 1.0f}; }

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
     C(0.20f, 0.18f, 0.18f), {0.35f, 0.18f, 0.20f}, C(0.66f, 0.58f, 0.54f), C(0.95f, 0.40f, 0.12f)},
    {Scenery::Autumn, C(0.70f, 0.62f, 0.34f), C(0.80f, 0.55f, 0.28f), C(0.36f, 0.34f, 0.36f), C(0.80f, 0.30f, 0.15f),
     C(0.98f, 0.92f, 0.80f), {0.96f, 0.82f, 0.66f}, C(0.92f, 0.84f, 0.70f), C(0.55f, 0.25f, 0.20f)},
    {Scenery::Moon, C(0.56f, 0.55f, 0.62f), C(0.66f, 0.65f, 0.72f), C(0.24f, 0.22f, 0.32f), C(0.55f, 0.35f, 0.98f),
     C(0.92f, 0.92f, 0.98f), {0.08f, 0.07f, 0.18f}, C(0.85f, 0.86f, 0.92f), C(0.50f, 0.35f, 0.95f)},
}};

constexpr glm::vec3 kSun{1.0f, 0.97f, 0.92f};
constexpr glm::vec3 kAmbient{0.5f, 0.52f, 0.58f};

const std::array<WorldLight, 8> kLights{{
    // Meadow: warm grey paving, a shade under the pale walls.
    {kSun, 0.8f, kAmbient, C(0.72f, 0.70f, 0.66f), C(0.55f, 0.53f, 0.50f), 0.65f, 0.9f},
    // Desert: sandstone, darker than the sand around it.
    {kSun, 0.78f, kAmbient, C(0.70f, 0.58f, 0.46f), C(0.52f, 0.42f, 0.34f), 0.65f, 0.9f},
    // City: cool grey slabs under a night sky.
    {{0.80f, 0.85f, 1.0f}, 0.75f, {0.50f, 0.52f, 0.64f}, C(0.52f, 0.54f, 0.62f), C(0.34f, 0.36f, 0.44f), 0.65f, 0.9f},
    // Snow: dark warm stone that stands out of the snow; a softer sun keeps the snow off white.
    {kSun, 0.62f, {0.50f, 0.53f, 0.60f}, C(0.50f, 0.44f, 0.40f), C(0.36f, 0.31f, 0.28f), 0.65f, 0.9f},
    // Beach: terracotta tiles on the sand.
    {kSun, 0.76f, kAmbient, C(0.78f, 0.52f, 0.40f), C(0.58f, 0.38f, 0.30f), 0.65f, 0.9f},
    // Volcano: basalt under a dim red sky; only lava, lamps and neon pass the glow's threshold.
    {{1.0f, 0.82f, 0.72f}, 0.5f, {0.52f, 0.44f, 0.46f}, C(0.58f, 0.52f, 0.48f), C(0.34f, 0.29f, 0.28f), 0.55f, 1.1f},
    // Autumn: brick paving.
    {kSun, 0.78f, kAmbient, C(0.66f, 0.46f, 0.36f), C(0.48f, 0.34f, 0.28f), 0.65f, 0.9f},
    // Moon: pale grey panels, a step darker than the dust.
    {{0.92f, 0.94f, 1.0f}, 0.75f, {0.48f, 0.48f, 0.60f}, C(0.46f, 0.46f, 0.54f), C(0.30f, 0.30f, 0.38f), 0.65f, 0.9f},
}};

}  // namespace

const WorldLight& LightOf(int world) {
  if (world < 0 || world >= static_cast<int>(kLights.size())) return kLights[0];
  return kLights[static_cast<size_t>(world)];
}

const WorldLook& LookOf(int world) {
  // The check comes before the cast, because -1 as size_t would be a huge index.
  if (world < 0 || world >= static_cast<int>(kLooks.size())) return kLooks[0];
  return kLooks[static_cast<size_t>(world)];
}

}  // namespace lapyard
