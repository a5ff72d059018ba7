#pragma once
// How a surface looks: a colour multiplied with the vertex colours and an optional
// texture, lit by the scene's light unless unlit, plus an emissive colour that glows.
// Transparent materials blend by their alpha (or add, for light effects) and are drawn
// after the opaque ones, back to front.
//
// Materials by name come from data, "Materials/<name>.json" below the resource root:
//   { "colour": [r, g, b, a] or "RRGGBB" / "RRGGBBAA", "texture": "Textures/road",
//     "transparent": false, "additive": false, "emissive": [r, g, b], "unlit": false,
//     "doubleSided": false }
// Every key is optional. Texture names are resource names of PNG files; a few textures
// are built in ("White", "Glyphs", "SoftDot").

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Material {
  std::string name;
  glm::vec4 colour{1.0f};
  std::string texture;
  bool transparent = false;
  bool additive = false;  // transparent, added onto what is behind
  glm::vec3 emissive{0.0f};
  bool unlit = false;
  bool doubleSided = false;

  bool blended() const { return transparent || additive; }
};

// Reads a material record; bad fields log one error line each (naming the material) and
// keep their defaults.
Material ParseMaterial(const nlohmann::json& record, std::string_view name);

// "RRGGBB" or "RRGGBBAA" (an optional leading "#"), or [r, g, b] / [r, g, b, a] in 0..1.
bool ParseColour(const nlohmann::json& value, glm::vec4& out);

class Materials {
 public:
  // The shared material of that name, loaded once. Changing it changes every renderer
  // that shares it. A missing or unreadable one logs one error line and gives a
  // fallback in a loud magenta, so the fault shows on screen.
  static std::shared_ptr<Material> Load(std::string_view name);
  // The engine's plain white lit material.
  static std::shared_ptr<Material> Default();
  static constexpr glm::vec4 kFallbackColour{1.0f, 0.0f, 1.0f, 1.0f};
  // Forget every loaded material (tests; the resource root changed).
  static void ClearCache();
};

}  // namespace engine
