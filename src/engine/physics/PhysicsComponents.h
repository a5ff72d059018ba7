#pragma once
// Makes the colliders nameable in object templates:
//   { "type": "BoxCollider", "center": [0, 0.5, 0], "size": [2, 1, 4], "layer": "Station" }
//   { "type": "SphereCollider", "center": [0, 0, 0], "radius": 1.5, "layer": 9 }
// "layer" is a layer number or a name given to Layers::Define before the template is made.

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Once at start-up; calling it again changes nothing.
void RegisterPhysicsComponents();

// A "layer" field of a template entry (number or name); fallback when missing or bad.
int TemplateLayer(const nlohmann::json& entry, int fallback);

}  // namespace engine
