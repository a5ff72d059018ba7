#pragma once
// Meshes by name, for templates and views: meshes the code registers, and meshes
// described as data in "Meshes/<name>.json" below the resource root. A description is one
// shape or a list of parts, each placed by an optional position, rotation (degrees, as
// for objects) and scale:
//   { "shape": "box", "size": [2, 1, 4], "colour": "E04030" }
//   { "shape": "roundedBox", "size": [..], "radius": 0.2, "segments": 3 }
//   { "shape": "cylinder", "radius": 0.5, "height": 1, "segments": 16, "capped": true }
//   { "shape": "sphere", "radius": 0.5, "segments": 16, "rings": 8 }
//   { "shape": "capsule", "radius": 0.3, "height": 1.8, "segments": 12, "rings": 4 }
//   { "shape": "wheel", "radius": 0.35, "width": 0.25, "tyre": [..], "hub": [..] }
//   { "shape": "plane", "size": [x, z], "divisions": [x, z] }
//   { "shape": "road", "points": [[x, y, z], ...], "closed": true, "width": 6,
//     "kerbWidth": 0.6, "kerbHeight": 0.12, "stripeLength": 1.5, "road": .., "kerbA": .., "kerbB": .. }
//   { "shape": "extrude", "profile": [[x, y], ...], "points": [[x, y, z], ...], "closed": false }
//   { "parts": [ { "shape": ..., "position": [..], "rotation": [..], "scale": [..] }, ... ] }

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class MeshLibrary {
 public:
  static void Register(std::string name, std::shared_ptr<const Mesh> mesh);
  // A registered mesh, else the description in data; null with one error line (once per
  // name) when neither exists.
  static std::shared_ptr<const Mesh> Load(std::string_view name);
  // The mesh of a description; equal descriptions share one mesh.
  static std::shared_ptr<const Mesh> FromDescription(const nlohmann::json& description, std::string_view context);
  static void Clear();
};

// Builds a description; faults log one error line naming `context` and skip that part.
Mesh BuildMesh(const nlohmann::json& description, std::string_view context);

}  // namespace engine
