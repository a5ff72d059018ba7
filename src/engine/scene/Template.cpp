/*
 * Turns a JSON description into a tree of GameObjects, logging faults as it goes.
 * InstantiateTemplate makes a BuildContext current, then Build recurses over the entries: create
 * the object, place it, run its component factories, descend into its children. The context's
 * prefix follows the entry being read, so FieldError and the Template readers called by factories
 * can name the exact field without being passed a path. A factory must be registered before a
 * template naming its type is built, since the lookup happens during the build.
 */
#include "engine/scene/Template.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

using nlohmann::json;

std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}

// What is being built, for the error lines; saved and restored around a nested build.
struct BuildContext {
  std::string templateName;
  std::string prefix;  // path of the current entry inside the template, e.g. "children[1].components[0]."
};
// Null outside a build. One pointer serves the whole process, so builds may nest but must not run
// on different threads at once.
BuildContext*& Current() {
  static BuildContext* current = nullptr;
  return current;
}

// Joins prefix and field into one path: prefix "children[1]." with field "scale" reads
// children[1].scale, and with an empty field just children[1].
void FieldError(std::string_view field, std::string_view problem) {
  const BuildContext* ctx = Current();
  std::string line = "template \"";
  line += ctx ? ctx->templateName : std::string("?");
  line += "\": field \"";
  if (ctx) line += ctx->prefix;
  line += field;
  if (line.back() == '.') line.pop_back();  // the entry itself, not one of its fields
  line += "\": ";
  line += problem;
  Log::Error(line);
}

// Null means the key is absent or entry is not an object. A key holding JSON null counts as
// present, so callers report it as the wrong kind. The pointer aims into entry and must not
// outlive it.
const json* Field(const json& entry, std::string_view field) {
  if (!entry.is_object()) return nullptr;
  auto it = entry.find(field);
  return it == entry.end() ? nullptr : &*it;
}

bool ReadVec3(const json& v, glm::vec3& out) {
  if (!v.is_array() || v.size() != 3) return false;
  for (const json& n : v) {
    if (!n.is_number()) return false;
  }
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  return true;
}

void BuildComponents(const json& list, GameObject& object, BuildContext& ctx) {
  std::string base = ctx.prefix;
  if (!list.is_array()) {
    FieldError("components", "expected an array");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    ctx.prefix = base + "components[" + std::to_string(i) + "].";
    const json* type = Field(entry, "type");
    if (!type || !type->is_string()) {
      if (entry.is_object()) {
        FieldError("type", "missing or not a string");
      } else {
        FieldError("", "expected an object");
      }
      continue;
    }
    const std::string& name = type->get_ref<const std::string&>();
    const ComponentRegistry::Factory* factory = ComponentRegistry::Find(name);
    if (!factory) {
      FieldError("type", "unknown component type \"" + name + "\"");
      continue;
    }
    // A throwing factory costs its own entry, not the tree. Whatever it had attached to the object
    // before the throw is not removed here.
    try {
      (*factory)(object, entry);
    } catch (const std::exception& e) {
      FieldError("", "the " + name + " component failed: " + e.what());
    }
  }
  // Build goes on to the children from this prefix, so the last component's path must not stay in
  // it.
  ctx.prefix = base;
}

// Gives null only for an entry that is not an object; a bad field is logged and its default kept.
// ctx.prefix must already name t's entry, and is the same again on return.
GameObject* Build(const json& t, GameObject* parent, BuildContext& ctx, bool isRoot, bool leaveInactive) {
  if (!t.is_object()) {
    FieldError(isRoot ? "(root)" : "", "expected an object");
    return nullptr;
  }
  std::string name = "GameObject";
  if (const json* n = Field(t, "name")) {
    if (n->is_string()) {
      name = n->get<std::string>();
    } else {
      FieldError("name", "expected a string");
    }
  }
  bool active = true;
  if (const json* a = Field(t, "active")) {
    if (a->is_boolean()) {
      active = a->get<bool>();
    } else {
      FieldError("active", "expected true or false");
    }
  }
  GameObject* object = GameObject::Create(std::move(name), parent);
  // The root waits inactive until the whole tree is configured, so no Awake sees a
  // half-built object; the children take their own flag at once.
  object->SetActive(isRoot ? false : active);

  glm::vec3 v;
  if (const json* p = Field(t, "position")) {
    if (ReadVec3(*p, v)) object->SetLocalPosition(v); else FieldError("position", "expected [x, y, z]");
  }
  if (const json* r = Field(t, "rotation")) {
    if (ReadVec3(*r, v)) object->SetLocalEulerAngles(v); else FieldError("rotation", "expected [x, y, z] in degrees");
  }
  if (const json* s = Field(t, "scale")) {
    if (ReadVec3(*s, v)) object->SetLocalScale(v); else FieldError("scale", "expected [x, y, z]");
  }
  // Components come after the placement and before the children: a factory can rely on the local
  // transform being set, but none of the template's children exists yet.
  if (const json* c = Field(t, "components")) BuildComponents(*c, *object, ctx);
  if (const json* children = Field(t, "children")) {
    if (!children->is_array()) {
      FieldError("children", "expected an array");
    } else {
      std::string base = ctx.prefix;
      for (size_t i = 0; i < children->size(); ++i) {
        ctx.prefix = base + "children[" + std::to_string(i) + "].";
        Build((*children)[i], object, ctx, false, false);
      }
      ctx.prefix = base;
    }
  }
  // With leaveInactive the template's flag is still checked but not applied, so activating the
  // root is left to the caller.
  if (isRoot && !leaveInactive) object->SetActive(active);
  return object;
}

}  // namespace

void ComponentRegistry::Register(std::string type, Factory factory) {
  Factories()[std::move(type)] = std::move(factory);
}

// The pointer stays valid while other types are registered, as map nodes do not move; registering
// the same type again replaces the factory behind it.
const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view type) {
  auto& f = Factories();
  auto it = f.find(type);
  return it == f.end() ? nullptr : &it->second;
}

GameObject* InstantiateTemplate(const json& tmpl, GameObject* parent) {
  std::string_view name = "(unnamed)";
  if (const json* n = Field(tmpl, "name"); n && n->is_string()) name = n->get_ref<const std::string&>();
  return InstantiateTemplate(tmpl, parent, name);
}

GameObject* InstantiateTemplate(const json& tmpl, GameObject* parent, std::string_view templateName,
                                bool leaveInactive) {
  BuildContext ctx{std::string(templateName), {}};
  BuildContext* outer = Current();
  // A factory may instantiate another template during this build. Putting the outer context back
  // afterwards makes later errors name the outer template and path again.
  Current() = &ctx;
  GameObject* root = Build(tmpl, parent, ctx, true, leaveInactive);
  Current() = outer;
  return root;
}

void TemplateFieldError(std::string_view field, std::string_view problem) { FieldError(field, problem); }

float TemplateFloat(const json& entry, std::string_view field, float fallback) {
  const json* f = Field(entry, field);
  if (!f) return fallback;
  if (!f->is_number()) {
    FieldError(field, "expected a number");
    return fallback;
  }
  return f->get<float>();
}

// Reads both 3 and 3.0 as 3. A value of 2.5 gets the whole-number error and 3000000000 the range
// error; both give the fallback.
int TemplateInt(const json& entry, std::string_view field, int fallback) {
  const json* f = Field(entry, field);
  if (!f) return fallback;
  if (f->is_number_integer()) {
    // The parser stores non-negative integers as unsigned. One above the int64_t range would wrap
    // if read as signed, so each kind is compared in its own type.
    if (f->is_number_unsigned()) {
      auto u = f->get<uint64_t>();
      if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else {
      auto i = f->get<int64_t>();
      if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
    }
    FieldError(field, "out of range");
    return fallback;
  }
  if (f->is_number_float()) {
    // Writers often put whole numbers as 3.0; only a real fraction is a fault.
    double d = f->get<double>();
    // The range is tested before the cast, because converting a double outside int's range is
    // undefined.
    if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
      return static_cast<int>(d);
    }
  }
  FieldError(field, "expected a whole number");
  return fallback;
}

bool TemplateBool(const json& entry, std::string_view field, bool fallback) {
  const json* f = Field(entry, field);
  if (!f) return fallback;
  if (!f->is_boolean()) {
    FieldError(field, "expected true or false");
    return fallback;
  }
  return f->get<bool>();
}

std::string TemplateString(const json& entry, std::string_view field, std::string fallback) {
  const json* f = Field(entry, field);
  if (!f) return fallback;
  if (!f->is_string()) {
    FieldError(field, "expected a string");
    return fallback;
  }
  return f->get<std::string>();
}

glm::vec3 TemplateVec3(const json& entry, std::string_view field, glm::vec3 fallback) {
  const json* f = Field(entry, field);
  if (!f) return fallback;
  glm::vec3 v;
  if (!ReadVec3(*f, v)) {
    FieldError(field, "expected [x, y, z]");
    return fallback;
  }
  return v;
}

}  // namespace engine
