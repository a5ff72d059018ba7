#pragma once
// Object templates: a JSON description of an object tree,
//   { "name": "Car", "active": true, "position": [x, y, z], "rotation": [x, y, z] (degrees),
//     "scale": [x, y, z], "components": [ { "type": "CarItemView", ...fields } ],
//     "children": [ ...templates ] }
// Every key is optional. Component types are made by factories registered by name, once,
// at start-up. A bad entry never stops the build: it logs one error line naming the
// template and the field, and the rest of the tree is still made.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class ComponentRegistry {
 public:
  // The factory adds its component to the object (AddComponent) and reads its fields from
  // the component's entry; it returns the component, or null when it made none.
  using Factory = std::function<Component*(GameObject&, const nlohmann::json&)>;
  static void Register(std::string type, Factory factory);
  static const Factory* Find(std::string_view type);
};

// Builds the tree under parent (null: a scene root). The components' Awake runs once the
// whole tree is built and configured. templateName names the template in error lines
// (default: its "name"). With leaveInactive the root is returned inactive whatever the
// template says, so a caller can rename or place it before anything wakes up.
GameObject* InstantiateTemplate(const nlohmann::json& tmpl, GameObject* parent);
GameObject* InstantiateTemplate(const nlohmann::json& tmpl, GameObject* parent, std::string_view templateName,
                                bool leaveInactive = false);

// For factories: readers of optional fields of the component entry being built. A missing
// field gives the fallback quietly; a field of the wrong kind logs one error line naming
// the template and the field, and gives the fallback.
float TemplateFloat(const nlohmann::json& entry, std::string_view field, float fallback);
int TemplateInt(const nlohmann::json& entry, std::string_view field, int fallback);
bool TemplateBool(const nlohmann::json& entry, std::string_view field, bool fallback);
std::string TemplateString(const nlohmann::json& entry, std::string_view field, std::string fallback);
glm::vec3 TemplateVec3(const nlohmann::json& entry, std::string_view field, glm::vec3 fallback);
// Any other fault a factory finds in a field of its entry.
void TemplateFieldError(std::string_view field, std::string_view problem);

}  // namespace engine
