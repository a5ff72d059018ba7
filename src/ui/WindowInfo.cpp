/*
 * Builds a WindowInfo from its template entry, reading each field with the component's own default
 * as the fallback, so an unknown choice or a negative time is reported and the default stays.
 */
#include "ui/WindowInfo.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/Template.h"

namespace lapyard {
namespace {

// Tries the values 0 to N - 1 by name, so E must be numbered from 0 without gaps. A text that
// matches none, say "Foo", is reported once with all N known names and gives the fallback; an
// empty text gives it silently.
template <class E, int N>
E ReadChoice(const nlohmann::json& entry, std::string_view field, E fallback, std::string_view (*name)(E)) {
  const std::string text = engine::TemplateString(entry, field, "");
  if (text.empty()) return fallback;
  std::string known;
  for (int i = 0; i < N; ++i) {
    const E value = static_cast<E>(i);
    if (text == name(value)) return value;
    known += (i ? ", " : "") + std::string(name(value));
  }
  engine::TemplateFieldError(field, "unknown value \"" + text + "\" (known: " + known + ")");
  return fallback;
}

std::string_view TypeName(WindowType t) { return WindowTypeName(t); }
std::string_view AnimName(OpenAnimType t) { return OpenAnimTypeName(t); }

}  // namespace

engine::Component* MakeWindowInfo(engine::GameObject& object, const nlohmann::json& e) {
  auto* info = object.AddComponent<WindowInfo>();
  info->windowType = ReadChoice<WindowType, kWindowTypeCount>(e, "windowType", info->windowType, TypeName);
  // The 6 counts the names from None to Custom; a value added after them would be reported as
  // unknown until both calls are raised.
  info->openAnimType = ReadChoice<OpenAnimType, 6>(e, "openAnimType", info->openAnimType, AnimName);
  info->closeAnimType = ReadChoice<OpenAnimType, 6>(e, "closeAnimType", info->closeAnimType, AnimName);
  const float t = engine::TemplateFloat(e, "animTime", info->animTime);
  if (t >= 0.0f) {
    info->animTime = t;
  } else {
    engine::TemplateFieldError("animTime", "must not be negative");
  }
  info->closeOnEmpty = engine::TemplateBool(e, "closeOnEmpty", info->closeOnEmpty);
  info->mask = engine::TemplateBool(e, "mask", info->mask);
  info->defaultPos = engine::TemplateVec3(e, "defaultPos", info->defaultPos);
  info->openPos = engine::TemplateVec3(e, "openPos", info->openPos);
  info->group = engine::TemplateInt(e, "group", info->group);
  return info;
}

}  // namespace lapyard
