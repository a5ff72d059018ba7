/*
 * Turns the JSON entries of object templates into live render components. RegisterRenderComponents
 * hands the registry one factory for each type name, and a factory adds its component to the given
 * object, then overwrites the settings the entry names. Most reads pass the component's current
 * value as the fallback, so a missing field keeps the default set in the class. The helpers at the
 * top report a value of the wrong form through TemplateFieldError and return the fallback, so one
 * bad field does not stop the rest from being read.
 */
#include "engine/render/RenderComponents.h"

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

using nlohmann::json;

// Parses into a local, so a value that fails halfway leaves nothing behind and the caller gets its
// fallback whole.
glm::vec4 Colour(const json& e, const char* field, glm::vec4 fallback) {
  auto it = e.find(field);
  if (it == e.end()) return fallback;
  glm::vec4 c;
  if (!ParseColour(*it, c)) {
    TemplateFieldError(field, "expected [r, g, b(, a)] in 0..1 or \"RRGGBB(AA)\"");
    return fallback;
  }
  return c;
}

// [min, max] or a single number for both.
glm::vec2 Range(const json& e, const char* field, glm::vec2 fallback) {
  auto it = e.find(field);
  if (it == e.end()) return fallback;
  // A single 2 becomes (2, 2), a range with no spread, so each particle gets exactly that value.
  if (it->is_number()) return glm::vec2(it->get<float>());
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }
  TemplateFieldError(field, "expected a number or [min, max]");
  return fallback;
}

// Null stands for "no material given" and is passed on as it is: trails and particle systems then
// draw with their built-in look, and MeshRenderer::material() starts from the default material.
std::shared_ptr<Material> MaterialField(const json& e) {
  auto it = e.find("material");
  if (it == e.end()) return nullptr;
  // The type is checked first because get_ref throws when the value is not a string.
  if (!it->is_string()) {
    TemplateFieldError("material", "expected a material name");
    return nullptr;
  }
  return Materials::Load(it->get_ref<const std::string&>());
}

// Maps a name to its enum value by exact, case-sensitive match. An unknown string and a value that
// is no string end in the same error, which lists the choices: for a trail's alignment it reads:
// expected one of "view" "flat".
template <class E>
E Choice(const json& e, const char* field, std::initializer_list<std::pair<const char*, E>> choices, E fallback) {
  auto it = e.find(field);
  if (it == e.end()) return fallback;
  if (it->is_string()) {
    for (const auto& [name, value] : choices) {
      if (*it == name) return value;
    }
  }
  std::string expected = "expected one of";
  for (const auto& [name, value] : choices) expected += std::string(" \"") + name + "\"";
  TemplateFieldError(field, expected);
  return fallback;
}

Component* MakeCamera(GameObject& go, const json& e) {
  auto* c = go.AddComponent<Camera>();
  c->fieldOfView = TemplateFloat(e, "fieldOfView", c->fieldOfView);
  c->nearClip = TemplateFloat(e, "near", c->nearClip);
  c->farClip = TemplateFloat(e, "far", c->farClip);
  c->orthographic = TemplateBool(e, "orthographic", c->orthographic);
  c->orthographicSize = TemplateFloat(e, "orthographicSize", c->orthographicSize);
  // The field is a vec3, so it is widened with alpha 1 to pass through Colour and cut back
  // afterwards; an alpha written in the template has no effect.
  c->clearColour = glm::vec3(Colour(e, "clearColour", glm::vec4(c->clearColour, 1.0f)));
  c->clear = Choice<CameraClear>(e, "clear", {{"colour", CameraClear::Colour}, {"depth", CameraClear::Depth}, {"nothing", CameraClear::Nothing}}, c->clear);
  c->depth = TemplateInt(e, "depth", c->depth);
  // The fallback is a fixed -1, not the component's own value: cast to unsigned it is 0xFFFFFFFF,
  // every bit set, so a camera without this field draws all layers.
  c->cullingMask = static_cast<uint32_t>(TemplateInt(e, "cullingMask", -1));
  c->isMain = TemplateBool(e, "main", c->isMain);
  return c;
}

Component* MakeGlow(GameObject& go, const json& e) {
  auto* g = go.AddComponent<Glow>();
  g->strength = TemplateFloat(e, "strength", g->strength);
  g->threshold = TemplateFloat(e, "threshold", g->threshold);
  g->radius = TemplateFloat(e, "radius", g->radius);
  // Unlike the other factories here, this one also reads whether the component starts enabled.
  g->SetEnabled(TemplateBool(e, "enabled", true));
  return g;
}

Component* MakeLight(GameObject& go, const json& e) {
  auto* l = go.AddComponent<DirectionalLight>();
  l->colour = glm::vec3(Colour(e, "colour", glm::vec4(l->colour, 1.0f)));
  l->intensity = TemplateFloat(e, "intensity", l->intensity);
  l->ambient = glm::vec3(Colour(e, "ambient", glm::vec4(l->ambient, 1.0f)));
  return l;
}

Component* MakeMeshRenderer(GameObject& go, const json& e) {
  auto* r = go.AddComponent<MeshRenderer>();
  // A string is looked up by name and an object is built from its inline description. With any
  // other type the error is reported and the renderer stays without a mesh, but its material and
  // layer are still read.
  if (auto it = e.find("mesh"); it != e.end()) {
    if (it->is_string()) {
      r->SetMesh(MeshLibrary::Load(it->get_ref<const std::string&>()));
    } else if (it->is_object()) {
      r->SetMesh(MeshLibrary::FromDescription(*it, go.name()));
    } else {
      TemplateFieldError("mesh", "expected a mesh name or a description");
    }
  }
  // Set as shared, so the first call to material() makes a private copy and edits through it leave
  // the loaded material alone.
  r->SetSharedMaterial(MaterialField(e));
  r->layer = TemplateLayer(e, 0);
  return r;
}

Component* MakeTrail(GameObject& go, const json& e) {
  auto* t = go.AddComponent<TrailRenderer>();
  t->time = TemplateFloat(e, "time", t->time);
  t->minVertexDistance = TemplateFloat(e, "minVertexDistance", t->minVertexDistance);
  t->maxLength = TemplateFloat(e, "maxLength", t->maxLength);
  t->startWidth = TemplateFloat(e, "startWidth", t->startWidth);
  t->endWidth = TemplateFloat(e, "endWidth", t->endWidth);
  t->startColour = Colour(e, "startColour", t->startColour);
  t->endColour = Colour(e, "endColour", t->endColour);
  t->alignment = Choice<TrailAlignment>(e, "alignment", {{"view", TrailAlignment::View}, {"flat", TrailAlignment::Flat}}, t->alignment);
  t->emitting = TemplateBool(e, "emitting", t->emitting);
  // Negative values are raised to 0 before the cast, since -1 as a size_t would ask for the
  // largest possible ring. Without the field the call is skipped and the trail keeps its default
  // capacity.
  if (e.contains("capacity")) t->SetCapacity(static_cast<size_t>(std::max(TemplateInt(e, "capacity", 0), 0)));
  t->material = MaterialField(e);
  t->layer = TemplateLayer(e, 0);
  return t;
}

Component* MakeParticles(GameObject& go, const json& e) {
  auto* p = go.AddComponent<ParticleSystem>();
  p->duration = TemplateFloat(e, "duration", p->duration);
  p->loop = TemplateBool(e, "loop", p->loop);
  p->playOnAwake = TemplateBool(e, "playOnAwake", p->playOnAwake);
  // The template's keys are shorter than the members: lifetime, speed and size fill startLifetime,
  // startSpeed and startSize.
  p->startLifetime = Range(e, "lifetime", p->startLifetime);
  p->startSpeed = Range(e, "speed", p->startSpeed);
  p->startSize = Range(e, "size", p->startSize);
  p->startColour = Colour(e, "startColour", p->startColour);
  p->endColour = Colour(e, "endColour", p->endColour);
  p->endSize = TemplateFloat(e, "endSize", p->endSize);
  p->gravity = TemplateVec3(e, "gravity", p->gravity);
  p->rate = TemplateFloat(e, "rate", p->rate);
  if (auto it = e.find("bursts"); it != e.end()) {
    if (!it->is_array()) {
      TemplateFieldError("bursts", "expected a list of { \"time\", \"count\" }");
    } else {
      // Entries are judged one by one, so a bad one is reported and skipped while the others still
      // count: [{"time": 0.5}, 7] gives one burst of 10 particles at 0.5 s and one error.
      for (const json& b : *it) {
        if (!b.is_object()) {
          TemplateFieldError("bursts", "expected a list of { \"time\", \"count\" }");
          continue;
        }
        p->bursts.push_back({TemplateFloat(b, "time", 0.0f), TemplateInt(b, "count", 10)});
      }
    }
  }
  p->shape = Choice<ParticleShape>(e, "shape", {{"point", ParticleShape::Point}, {"sphere", ParticleShape::Sphere}, {"cone", ParticleShape::Cone}}, p->shape);
  p->radius = TemplateFloat(e, "radius", p->radius);
  p->angle = TemplateFloat(e, "angle", p->angle);
  p->worldSpace = TemplateBool(e, "worldSpace", p->worldSpace);
  if (e.contains("capacity")) p->SetCapacity(static_cast<size_t>(std::max(TemplateInt(e, "capacity", 0), 0)));
  // Seeded only on request, so a system without this field keeps the random state it was
  // constructed with. A negative seed wraps to a large unsigned number, which is well defined and
  // repeatable.
  if (e.contains("seed")) p->SetSeed(static_cast<uint64_t>(TemplateInt(e, "seed", 0)));
  p->material = MaterialField(e);
  p->layer = TemplateLayer(e, 0);
  return p;
}

Component* MakeText(GameObject& go, const json& e) {
  auto* t = go.AddComponent<TextMesh>();
  // The setter takes the absolute value and turns a non-finite size into 1, so the size kept can
  // differ from the one written.
  t->SetCharacterSize(TemplateFloat(e, "characterSize", t->characterSize()));
  t->SetAlignment(Choice<TextAlignment>(e, "alignment", {{"left", TextAlignment::Left}, {"centre", TextAlignment::Centre}, {"right", TextAlignment::Right}}, t->alignment()));
  t->SetColour(Colour(e, "colour", t->colour()));
  t->faceCamera = TemplateBool(e, "faceCamera", t->faceCamera);
  // Width and colour go in together, each falling back to its current value, so a template may
  // give either alone. The setter clamps the width to 0..2 font pixels: 3 is kept as 2.
  t->SetOutline(TemplateFloat(e, "outline", t->outline()), Colour(e, "outlineColour", t->outlineColour()));
  t->SetBold(TemplateBool(e, "bold", t->bold()));
  t->layer = TemplateLayer(e, 0);
  // The text goes in last: the layout setters above rebuild the mesh on each change, which costs
  // little while there are no characters, and the glyphs are then laid out once with the final
  // settings.
  t->SetText(TemplateString(e, "text", ""));
  return t;
}

}  // namespace

// These strings are what templates write as the component's type, so renaming one breaks the
// templates that use it, whatever the C++ class is called.
void RegisterRenderComponents() {
  ComponentRegistry::Register("Camera", MakeCamera);
  ComponentRegistry::Register("Glow", MakeGlow);
  ComponentRegistry::Register("DirectionalLight", MakeLight);
  ComponentRegistry::Register("MeshRenderer", MakeMeshRenderer);
  ComponentRegistry::Register("TrailRenderer", MakeTrail);
  ComponentRegistry::Register("ParticleSystem", MakeParticles);
  ComponentRegistry::Register("TextMesh", MakeText);
}

}  // namespace engine
