#pragma once
// Builds a parking layout when its object wakes: its first child is the template, copied
// posCount times in rows of RowCount and named "ParkPos_" + index; the template itself goes.
// A copy carries the template's rotation and scale; the space markers are shown apart.

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/scene/Component.h"

namespace lapyard {

class ParkPosProxy : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ParkPosProxy";

  int posCount = 24;
  int RowCount = 6;  // 0: one line along x; -1: one line along z
  glm::vec3 starPos{116.0f, 0.0f, -35.5f};
  float addPosX = -4.0f;
  float addPosZ = -8.0f;

  // Local position of copy i under the layout.
  glm::vec3 PositionOf(int i) const;
  // The same with the default fields: where space i stands when no layout says otherwise.
  static glm::vec3 DefaultPosition(int i);

  // Makes the template type "ParkPosProxy" (fields: posCount, RowCount, starPos, addPosX,
  // addPosZ); safe to call more than once.
  static void Register();

 protected:
  void Awake() override;
};

}  // namespace lapyard
