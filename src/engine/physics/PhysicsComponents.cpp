/*
 * Registers factories that add a box or sphere collider to an object and fill it from a template
 * entry, with the new component's own values as defaults and the layer resolved last.
 */
#include "engine/physics/PhysicsComponents.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace engine {

int TemplateLayer(const nlohmann::json& entry, int fallback) {
  auto it = entry.find("layer");
  if (it == entry.end()) return fallback;
  if (it->is_string()) {
    const int layer = Layers::NameToLayer(it->get_ref<const std::string&>());
    // Unknown names come back as -1; 0 is a real layer, so only negatives are rejected.
    if (layer < 0) {
      TemplateFieldError("layer", "unknown layer \"" + it->get<std::string>() + "\"");
      return fallback;
    }
    return layer;
  }
  const int layer = TemplateInt(entry, "layer", fallback);
  // Numbers are range-checked here, so 31 passes while 32 or -1 reports a field error and yields
  // the fallback.
  if (layer < 0 || layer >= kLayerCount) {
    TemplateFieldError("layer", "expected 0 to 31 or a layer name");
    return fallback;
  }
  return layer;
}

void RegisterPhysicsComponents() {
  ComponentRegistry::Register("BoxCollider", [](GameObject& go, const nlohmann::json& e) -> Component* {
    auto* c = go.AddComponent<BoxCollider>();
    c->center = TemplateVec3(e, "center", c->center);
    c->size = TemplateVec3(e, "size", c->size);
    // A missing or bad layer puts the collider on layer 0, "Default".
    c->SetLayer(TemplateLayer(e, 0));
    return c;
  });
  ComponentRegistry::Register("SphereCollider", [](GameObject& go, const nlohmann::json& e) -> Component* {
    auto* c = go.AddComponent<SphereCollider>();
    c->center = TemplateVec3(e, "center", c->center);
    c->radius = TemplateFloat(e, "radius", c->radius);
    c->SetLayer(TemplateLayer(e, 0));
    return c;
  });
}

}  // namespace engine
