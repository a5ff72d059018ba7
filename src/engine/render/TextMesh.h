#pragma once
// Text standing in the scene (counters, floating earnings): one textured quad per
// character in the object's XY plane, facing its -Z, so a camera turned as the text is
// (looking along +Z at it) reads it the right way round, running towards the object's -X. Drawn from the built-in 5 × 7 font for now,
// optionally bold and outlined. The mesh is rebuilt only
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

  // A rim of `outline` font pixels in `outlineColour` around every glyph, so the text reads on
  // any ground; 0 draws none. The colour is the rim's own: the text's colour (and its fade)
  // multiplies both.
  float outline() const { return outline_; }
  const glm::vec4& outlineColour() const { return outlineColour_; }
  void SetOutline(float width, const glm::vec4& colour);
  // Strokes a font pixel wide and a half: the 5 × 7 glyphs read as thin lines from afar.
  bool bold() const { return bold_; }
  void SetBold(bool bold);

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
  float outline_ = 0.0f;
  glm::vec4 outlineColour_{0.0f, 0.0f, 0.0f, 1.0f};
  bool bold_ = false;
  Mesh mesh_;
  Material material_;
  glm::vec2 size_{0.0f};
};

}  // namespace engine
