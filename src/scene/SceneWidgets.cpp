/*
 * Supplies small components that scene templates name in their JSON: rotators that spin an object
 * about one axis, and a shadow tinted to suit the current world. RegisterSceneWidgets ties each
 * name to a factory, which adds the component and overwrites its defaults with the template's
 * values. From then on the component runs by itself, the rotators every frame and the shadow
 * whenever it is enabled.
 */
#include "scene/SceneWidgets.h"

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "core/tool/ToolMgr.h"
#include "economy/EconomyTypes.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"

namespace lapyard {
namespace {


// One factory serves the three rotators. Each value is read with the component's own default as
// the fallback, so a template may leave out speed or dir.
template <class T>
engine::Component* MakeRotator(engine::GameObject& go, const nlohmann::json& e) {
  auto* r = go.AddComponent<T>();
  r->speed = engine::TemplateFloat(e, "speed", r->speed);
  r->dir = engine::TemplateInt(e, "dir", r->dir);
  return r;
}

engine::Component* MakeShadow(engine::GameObject& go, const nlohmann::json& e) {
  auto* s = go.AddComponent<ShadowProxy>();
  const auto list = e.find("colorList");
  if (list == e.end()) return s;
  if (!list->is_array() || list->empty()) {
    engine::Log::Error("ShadowProxy: colorList is not a list of colours; the default shadow is kept");
    return s;
  }
  // The template's list replaces the default one whole instead of merging with it. An entry that
  // is not a string still takes up a slot, so the colours after it stay lined up with their world
  // ids.
  s->colorList.clear();
  for (const nlohmann::json& c : *list) {
    s->colorList.push_back(ToolMgr::HexToColor(c.is_string() ? c.get<std::string>() : std::string()));
  }
  return s;
}

}  // namespace

void AxisRotator::Update() {
  // Speed is in degrees per second and dir gives the sign: speed 90 with dir -1 over a 0.02 s
  // frame turns by -1.8 degrees.
  const float degrees = speed * static_cast<float>(dir) * engine::Time().deltaTime;
  if (degrees == 0) return;
  engine::GameObject& go = gameObject();
  // Multiplying on the right turns the object about its own axis as it now stands, not about its
  // parent's.
  go.SetLocalRotation(go.LocalRotation() * glm::angleAxis(glm::radians(degrees), axis_));
}

// One default colour per world, so a shadow without a colorList finds an entry for every valid
// world id.
ShadowProxy::ShadowProxy() : colorList(static_cast<size_t>(kWorldCount), ToolMgr::HexToColor(kDefaultColour)) {}

void ShadowProxy::Awake() {
  renderer_ = gameObject().GetComponent<engine::MeshRenderer>();
  // The mesh renderer takes precedence; the UI graphic is looked up only without one. With
  // neither, OnEnable has nothing to tint.
  if (!renderer_) graphic_ = gameObject().GetComponent<engine::Graphic>();
}

// The list is indexed by world id. With three colours, world 1 gets the second, while world 5 or a
// negative id logs a warning and gets the third. An empty list is handled first, because back() on
// it would be undefined.
glm::vec4 ShadowProxy::ColourFor(int world) const {
  if (colorList.empty()) return ToolMgr::HexToColor(kDefaultColour);
  if (world >= 0 && static_cast<size_t>(world) < colorList.size()) return colorList[static_cast<size_t>(world)];
  engine::Log::Warning("ShadowProxy on " + gameObject().name() + ": no colour for world " + std::to_string(world) +
                       " in a list of " + std::to_string(colorList.size()) + "; the last one is used");
  return colorList.back();
}

void ShadowProxy::OnEnable() {
  const glm::vec4 colour = ColourFor(WorldMgr::Instance().WorldID());
  if (renderer_) renderer_->material().colour = colour;
  if (graphic_) graphic_->SetColour(colour);
}

void RegisterSceneWidgets() {
  engine::ComponentRegistry::Register("RotateProxy", MakeRotator<RotateProxy>);
  engine::ComponentRegistry::Register("XRotateProxy", MakeRotator<XRotateProxy>);
  engine::ComponentRegistry::Register("ZRotateProxy", MakeRotator<ZRotateProxy>);
  engine::ComponentRegistry::Register("ShadowProxy", MakeShadow);
}

}  // namespace lapyard
