/*
 * Computes grid positions for parking spaces and uses them in two ways: Awake replaces a template
 * child with a row of placed copies, and DefaultPosition answers for callers that have no layout.
 * Register makes the component available to templates and fills its fields from their description.
 */
#include "station/ParkPosProxy.h"

#include <string>

#include "core/tool/NumberText.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace lapyard {

glm::vec3 ParkPosProxy::PositionOf(int i) const {
  int column = 0;
  int row = 0;
  if (RowCount == 0) {
    column = i;
  } else if (RowCount == -1) {
    // The negative row reverses addPosZ: with the defaults, i = 3 gives z = -35.5 + 24 = -11.5.
    row = -i;
  } else {
    // With the defaults, i = 8 is column 2, row 1, so x = 116 - 8 = 108 and z = -35.5 - 8 = -43.5.
    column = i % RowCount;
    row = i / RowCount;
  }
  return {starPos.x + addPosX * static_cast<float>(column), 0.0f, starPos.z + addPosZ * static_cast<float>(row)};
}

glm::vec3 ParkPosProxy::DefaultPosition(int i) {
  // One shared instance keeps the default fields, so values set on a layout do not affect it.
  static const ParkPosProxy defaults;
  return defaults.PositionOf(i);
}

void ParkPosProxy::Awake() {
  engine::GameObject& self = gameObject();
  if (self.children().empty()) {
    engine::Log::Error("ParkPosProxy: " + self.name() + " has no template child");
    return;
  }
  // Other counts divide by themselves or step backwards; neither makes a layout.
  if (RowCount < -1) RowCount = 6;
  engine::GameObject* tmpl = self.children().front();
  tmpl->SetActive(false);
  for (int i = 0; i < posCount; ++i) {
    engine::GameObject* copy = engine::GameObject::Create("ParkPos_" + IntText(i), &self);
    copy->SetLocalRotation(tmpl->LocalRotation());
    copy->SetLocalScale(tmpl->LocalScale());
    copy->SetLocalPosition(PositionOf(i));
  }
  // The template goes last because each copy reads its rotation and scale.
  engine::GameObject::Destroy(tmpl);
}

void ParkPosProxy::Register() {
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json& e) {
    auto* p = go.AddComponent<ParkPosProxy>();
    // The current value is passed as the fallback, so a field absent from the description keeps
    // its default.
    p->posCount = engine::TemplateInt(e, "posCount", p->posCount);
    p->RowCount = engine::TemplateInt(e, "RowCount", p->RowCount);
    p->starPos = engine::TemplateVec3(e, "starPos", p->starPos);
    p->addPosX = engine::TemplateFloat(e, "addPosX", p->addPosX);
    p->addPosZ = engine::TemplateFloat(e, "addPosZ", p->addPosZ);
    return static_cast<engine::Component*>(p);
  });
}

}  // namespace lapyard
