#pragma once
// The procedural scenery of a world: its ground with the lot and the station, and the
// props around the circuit that give the world its character, merged into a few meshes so
// a world draws in a few dozen calls, and the props by patches of land so what is off the
// picture is not drawn. Props keep clear of every lap of the world, the lot, the station,
// the customers' walks and the ground in front of the station. Placement is a fixed
// function of the world, so the picture is the same on every run and the game's random
// numbers are left alone.

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace lapyard {

struct SceneryChunk {
  engine::Mesh lit;
  engine::Mesh glow;
  // Whether each mesh has anything left to draw; kept even where the meshes were not built.
  bool hasLit = false;
  bool hasGlow = false;
};

// Everything, or the ground and the station with only the shape of the props: which chunks
// would hold something, without keeping a vertex of them.
enum class SceneryDetail { Meshes, PropShape };

struct SceneryMeshes {
  engine::Mesh lit;    // ground, lot, station
  engine::Mesh glow;   // unlit bright parts: neon, lava, lamps
  // The props, by patches of land (some empty).
  std::vector<SceneryChunk> chunks;
  int propCount = 0;
  // Where props stand that were built with less detail, being far from the camera.
  std::vector<glm::vec3> farProps;
};

// Every place the camera takes above the station, in every world, road level and device
// class lies in this box; props leave out the faces no point of it sees.
inline constexpr engine::Aabb kCameraRegion{{-20.0f, 100.0f, 120.0f}, {28.0f, 158.0f, 172.0f}};
// The nearest and lowest place the camera takes above the station in any world: props are
// biggest on the screen seen from there, so their detail is chosen by the distance to it.
inline constexpr glm::vec3 kViewpoint{24.6f, 104.0f, 122.8f};
// Beyond it a prop shows at most ~5 pixels a unit on the screen, a tree's crown ~25.
inline constexpr float kFarDetailDistance = 250.0f;

// laps: the world's laps as closed ground polylines (all road levels); walks: the
// customers' paths as open ones.
SceneryMeshes BuildScenery(int world, std::span<const std::vector<glm::vec3>> laps,
                           std::span<const std::vector<glm::vec3>> walks = {},
                           SceneryDetail detail = SceneryDetail::Meshes);

// A marker of one parking space: white lines on the ground around a car's place.
engine::Mesh BuildParkMarker();

// The traffic light's small picture of the lot: a board with a lamp for each of the 24
// spaces in rows of six, the first `spaces` of them lit. It faces +z.
engine::Mesh BuildLotPicture(int spaces);
// Names the lot pictures "Env/LotPicture1" .. "Env/LotPicture24" for the light's template;
// before the light is made.
void RegisterLotPictures();

// A cone, axis Y, standing at y = 0 and open below: every cone of the scenery stands on
// the ground or over a trunk, where no camera sees its base.
engine::Mesh Cone(float radius, float height, int segments, const glm::vec4& colour);

}  // namespace lapyard
