#pragma once
// Text standing in the scene (counters, floating earnings): one textured quad per
// character in the object's XY plane, facing its -Z, so a camera turned as the text is
// (looking along +Z at it) reads it the right way round, running towards the object's -X. Drawn from the built-in 5 × 7 font for now. The mesh is rebuilt only
// when the text or its layout changes.

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/TextComponent.h"

namespace engine {

enum class TextAlignment { Left, Centre, Right };

class TextMesh final : public TextComponent {
 public:
  TextMesh();

  const std::string& text() const override { return text_; }
  void SetText(std::string_view text) override;

  // Height of a capital letter in world units.
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  const glm::vec4& colour() const { return material_.colour; }
  void SetColour(const glm::vec4& colour) { material_.colour = colour; }

  bool faceCamera = false;  // turned towards the camera whatever the object's rotation
  int layer = 0;

  const Mesh& mesh() const { return mesh_; }
  const Material& material() const { return material_; }
  // Width and height of the laid-out text in the object's units.
  glm::vec2 size() const { return size_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Rebuild();

  std::string text_;
  float characterSize_ = 1.0f;
  TextAlignment alignment_ = TextAlignment::Centre;
  Mesh mesh_;
  Material material_;
  glm::vec2 size_{0.0f};
};

}  // namespace engine
