/*
 * Finds the light's parts among its children once, then switches the lot picture and the light
 * material on request. Both setters collect first, so they work even before the object has woken.
 */
#include "station/TrafficLightItemView.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace lapyard {

void TrafficLightItemView::Awake() { Collect(); }

void TrafficLightItemView::Collect() {
  if (collected_) return;
  // Set before the search, so a child that is missing now is not looked for again later.
  collected_ = true;
  engine::GameObject& self = gameObject();
  if (engine::GameObject* park = self.FindChild("parkView")) {
    hasParkView_ = true;
    parkViewList.reserve(park->children().size());
    for (engine::GameObject* c : park->children()) parkViewList.push_back(c->Ref());
  }
  if (engine::GameObject* light = self.FindChild("readLight")) redLightMR = light->Ref();
  redLight = engine::Materials::Load(RED_LIGHT);
  greenLight = engine::Materials::Load(GREEN_LIGHT);
}

void TrafficLightItemView::SetParkViews(int index) {
  Collect();
  for (size_t i = 0; i < parkViewList.size(); ++i) {
    // A picture may have been destroyed since it was collected. An index of -1 matches none and
    // hides them all.
    if (engine::GameObject* o = parkViewList[i].get()) o->SetActive(static_cast<int>(i) == index);
  }
}

void TrafficLightItemView::SetLight(bool isGreen) {
  Collect();
  // Without the light child, LightMaterial() stays empty too.
  if (!redLightMR) return;
  material_ = isGreen ? GREEN_LIGHT : RED_LIGHT;
  if (auto* r = redLightMR.get()->GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(isGreen ? greenLight : redLight);
}

void TrafficLightItemView::Register() {
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json&) {
    return static_cast<engine::Component*>(go.AddComponent<TrafficLightItemView>());
  });
}

}  // namespace lapyard
