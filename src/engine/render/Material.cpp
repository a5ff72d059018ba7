/*
 * Turns JSON records into materials and hands out one shared object per name. Load looks in the
 * cache, then has the record parsed field by field, and puts a fallback in place of a record it
 * cannot get. Parsing writes a field only once its value has proved good, so a bad one keeps its
 * default.
 */
#include "engine/render/Material.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

bool HexByte(std::string_view s, size_t at, float& out) {
  unsigned v = 0;
  const auto r = std::from_chars(s.data() + at, s.data() + at + 2, v, 16);
  // The end check refuses a pair like "4g", where parsing stops after one digit. "80" gives 128 /
  // 255, about 0.502. The caller must make sure that two characters are there.
  if (r.ec != std::errc() || r.ptr != s.data() + at + 2) return false;
  out = static_cast<float>(v) / 255.0f;
  return true;
}

void FieldError(std::string_view name, std::string_view field, std::string_view problem) {
  Log::Error("material \"" + std::string(name) + "\": field \"" + std::string(field) + "\": " + std::string(problem));
}

void ReadBool(const nlohmann::json& r, std::string_view name, const char* field, bool& out) {
  auto it = r.find(field);
  if (it == r.end()) return;
  if (it->is_boolean()) {
    out = it->get<bool>();
  } else {
    FieldError(name, field, "expected true or false");
  }
}

struct Cache {
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

bool ParseColour(const nlohmann::json& value, glm::vec4& out) {
  if (value.is_string()) {
    std::string_view s = value.get_ref<const std::string&>();
    if (!s.empty() && s.front() == '#') s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return false;
    // Starting at 1 leaves alpha opaque when only six digits come: "FF8000" gives (1, 0.502, 0,
    // 1). Working on a copy keeps `out` untouched if a later pair fails.
    glm::vec4 c(1.0f);
    for (size_t i = 0; i * 2 < s.size(); ++i) {
      if (!HexByte(s, i * 2, c[static_cast<int>(i)])) return false;
    }
    out = c;
    return true;
  }
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
  glm::vec4 c(1.0f);
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return false;
    const float f = value[i].get<float>();
    // Clamping would let a NaN through, so it is refused here; finite values out of range are
    // clamped, 1.5 to 1.
    if (!std::isfinite(f)) return false;
    c[static_cast<int>(i)] = std::clamp(f, 0.0f, 1.0f);
  }
  out = c;
  return true;
}

Material ParseMaterial(const nlohmann::json& r, std::string_view name) {
  Material m;
  m.name = std::string(name);
  if (!r.is_object()) {
    Log::Error("material \"" + std::string(name) + "\": expected an object");
    m.colour = Materials::kFallbackColour;
    return m;
  }
  if (auto it = r.find("colour"); it != r.end() && !ParseColour(*it, m.colour)) {
    FieldError(name, "colour", "expected [r, g, b(, a)] in 0..1 or \"RRGGBB(AA)\"");
  }
  if (auto it = r.find("emissive"); it != r.end()) {
    glm::vec4 e(0.0f);
    if (ParseColour(*it, e)) {
      // An alpha in the value is accepted but dropped.
      m.emissive = glm::vec3(e);
    } else {
      FieldError(name, "emissive", "expected [r, g, b] in 0..1 or \"RRGGBB\"");
    }
  }
  if (auto it = r.find("texture"); it != r.end()) {
    if (it->is_string()) {
      m.texture = it->get<std::string>();
    } else {
      FieldError(name, "texture", "expected a resource name");
    }
  }
  ReadBool(r, name, "transparent", m.transparent);
  ReadBool(r, name, "additive", m.additive);
  ReadBool(r, name, "unlit", m.unlit);
  ReadBool(r, name, "doubleSided", m.doubleSided);
  return m;
}

std::shared_ptr<Material> Materials::Load(std::string_view name) {
  Cache& cache = TheCache();
  if (auto it = cache.byName.find(name); it != cache.byName.end()) return it->second;
  std::shared_ptr<Material> material;
  const nlohmann::json* record = nullptr;
  // The name becomes part of a resource path, so an empty or refused one never reaches the lookup
  // and ends in the fallback.
  if (!name.empty() && Resources::IsSafeName(name)) record = Resources::LoadTemplate("Materials/" + std::string(name));
  if (record) {
    material = std::make_shared<Material>(ParseMaterial(*record, name));
  } else {
    Log::Error("material \"" + std::string(name) + "\" not found; it shows in the fallback colour");
    material = std::make_shared<Material>();
    material->name = std::string(name);
    material->colour = kFallbackColour;
    material->unlit = true;
  }
  // The fallback is cached too, so a missing material logs once, and a record added later is not
  // seen until ClearCache.
  cache.byName.emplace(std::string(name), material);
  return material;
}

std::shared_ptr<Material> Materials::Default() {
  // Built on the first call and kept outside the cache, so ClearCache does not touch it; changing
  // it shows wherever it is used.
  static const std::shared_ptr<Material> kDefault = [] {
    auto m = std::make_shared<Material>();
    m->name = "Default";
    return m;
  }();
  return kDefault;
}

// Materials still held elsewhere live on, but the next Load of the name makes a new object that is
// not shared with them.
void Materials::ClearCache() { TheCache().byName.clear(); }

}  // namespace engine
