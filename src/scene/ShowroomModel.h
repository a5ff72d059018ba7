#pragma once
// The showroom's pieces, built once: the floor with a plinth under each slot, the level
// labels, the camera, the helicopter with its hook and the landing effect's holder.
//
//   SkinRoot
//     Floor, CarRoot, LevelRoot, Plinths/0..23/txtRoot/{level,des}, SkinCamera,
//     Helicopter/{body, rotor, spawnPos}, spawnAnim, spawnSparks

#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace lapyard {

inline constexpr int kShowroomSlots = 24;

// The showroom under a new root "SkinRoot"; the camera stands at its panning start.
engine::GameObject* BuildShowroom();
// A plinth under each slot car's place (x and z of each), drawn by holder.
void AddPlinths(engine::GameObject* holder, const std::vector<glm::vec3>& at);

}  // namespace lapyard
