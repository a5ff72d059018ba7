// The template factory of the animation player: clips as property → keyframe lists.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiTemplates.h"

namespace engine {
namespace {

using nlohmann::json;

// One JSON key of a clip, the property it drives and how many values its keys normally carry.
struct PropertyName {
  const char* name;
  AnimProperty property;
  int dims;
};
// ReadClip walks this table, not the JSON, so its order is the order in which tracks are posed.
// Colour comes before alpha, so on an element without a group an alpha track overrides the alpha a
// colour track has just set.
constexpr PropertyName kProperties[] = {
    {"scale", AnimProperty::Scale, 1},  {"rotation", AnimProperty::Rotation, 1}, {"position", AnimProperty::Position, 2},
    {"color", AnimProperty::Colour, 4}, {"alpha", AnimProperty::Alpha, 1},       {"fill", AnimProperty::Fill, 1},
};

// [t, v...]; a colour key is [t, "RRGGBBAA"] or [t, r, g, b, a]; a scale key [t, s] or [t, x, y, z].
bool ReadKey(const json& k, const PropertyName& p, AnimKey& out, int& dims) {
  if (!k.is_array() || k.size() < 2 || !k[0].is_number()) return false;
  out.time = k[0].get<float>();
  if (p.property == AnimProperty::Colour && k.size() == 2 && k[1].is_string()) {
    dims = 4;
    return ParseHexColour(k[1].get_ref<const std::string&>(), out.value);
  }
  const size_t n = k.size() - 1;
  // Scale is the one property with two value counts: [0.5, 1.2] has n = 1 and scales evenly, [0.5,
  // 1, 2, 1] has n = 3 and scales per axis.
  const bool fits = n == static_cast<size_t>(p.dims) || (p.property == AnimProperty::Scale && n == 3);
  if (!fits) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!k[i + 1].is_number()) return false;
    out.value[static_cast<int>(i)] = k[i + 1].get<float>();
  }
  dims = static_cast<int>(n);
  return true;
}

// Faults are reported and skipped one by one: a bad key or property drops out while the rest of
// the clip is kept. The clip is added even with no tracks left, so parameters can still name it.
void ReadClip(Animator& a, const std::string& name, const json& c) {
  if (!c.is_object()) {
    TemplateFieldError("clips." + name, "expected an object");
    return;
  }
  AnimClip clip;
  clip.name = name;
  clip.loop = TemplateBool(c, "loop", false);
  clip.path = TemplateString(c, "path", "");
  for (const PropertyName& p : kProperties) {
    auto it = c.find(p.name);
    if (it == c.end()) continue;
    const std::string field = "clips." + name + "." + p.name;
    if (!it->is_array()) {
      TemplateFieldError(field, "expected a list of keys [time, value...]");
      continue;
    }
    AnimTrack track;
    track.property = p.property;
    track.dims = p.dims;
    for (const json& k : *it) {
      AnimKey key;
      int dims = p.dims;
      if (!ReadKey(k, p, key, dims)) {
        TemplateFieldError(field, "a key is not [time, value...] of the right size");
        continue;
      }
      // Sample needs ascending times. The check is against the last accepted key, so times 0, 0.5,
      // 0.3, 0.6 lose only 0.3; equal times pass and can make a jump.
      if (!track.keys.empty() && key.time < track.keys.back().time) {
        TemplateFieldError(field, "key times must not go back");
        continue;
      }
      track.dims = dims;
      track.keys.push_back(key);
    }
    // An empty track would sample as zero and, for scale, collapse the element.
    if (!track.keys.empty()) clip.tracks.push_back(std::move(track));
  }
  a.AddClip(std::move(clip));
}

// A parameter naming a missing clip is reported at load, not at the first tap.
std::string ClipName(const Animator& a, const json& v, const std::string& field) {
  if (v.is_null()) return {};
  if (!v.is_string()) {
    TemplateFieldError(field, "expected a clip name or null");
    return {};
  }
  std::string name = v.get<std::string>();
  // An unknown name is still returned; using it later only warns in Switch and leaves the current
  // clip alone.
  if (!name.empty() && !a.FindClip(name)) TemplateFieldError(field, "no clip \"" + name + "\"");
  return name;
}

}  // namespace

// Clips must be read first, because ClipName checks the names in bools, triggers and entry against
// those already added.
Component* MakeAnimator(GameObject& go, const json& e) {
  auto* a = go.AddComponent<Animator>();
  a->unscaled = TemplateBool(e, "unscaled", false);
  if (auto it = e.find("clips"); it != e.end()) {
    if (it->is_object()) {
      for (auto c = it->begin(); c != it->end(); ++c) ReadClip(*a, c.key(), c.value());
    } else {
      TemplateFieldError("clips", "expected an object of named clips");
    }
  }
  if (auto it = e.find("bools"); it != e.end()) {
    if (it->is_object()) {
      for (auto b = it->begin(); b != it->end(); ++b) {
        const std::string field = "bools." + b.key();
        if (!b.value().is_object()) {
          TemplateFieldError(field, "expected {\"true\": clip, \"false\": clip}");
          continue;
        }
        const json& m = b.value();
        // The contains test is needed because operator[] on a const json must not be given a
        // missing key. A side left out becomes an empty name, which stops the clip.
        a->MapBool(b.key(), m.contains("true") ? ClipName(*a, m["true"], field) : std::string(),
                   m.contains("false") ? ClipName(*a, m["false"], field) : std::string());
      }
    } else {
      TemplateFieldError("bools", "expected an object");
    }
  }
  if (auto it = e.find("triggers"); it != e.end()) {
    if (it->is_object()) {
      for (auto t = it->begin(); t != it->end(); ++t) a->MapTrigger(t.key(), ClipName(*a, t.value(), "triggers." + t.key()));
    } else {
      TemplateFieldError("triggers", "expected an object");
    }
  }
  if (e.contains("entry")) a->SetEntry(ClipName(*a, e["entry"], "entry"));
  return a;
}

}  // namespace engine
