// Readers of the UI's template fields: 2-D vectors and colours.

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/UiTemplates.h"

namespace engine {

// Each pair of digits becomes one channel, divided by 255, so "FF8000" gives about (1, 0.502, 0,
// 1). The channels are gathered in c and copied at the end, so a false return leaves out
// untouched.
bool ParseHexColour(std::string_view text, glm::vec4& out) {
  if (text.size() != 6 && text.size() != 8) return false;
  // Six digits fill three channels only; alpha keeps this 1 and the colour is opaque.
  float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    unsigned v = 0;
    const char* b = text.data() + i * 2;
    auto r = std::from_chars(b, b + 2, v, 16);
    // from_chars stops without an error at the first character that is no digit: "1G" reads as 1
    // with r.ptr one short, and only the pointer test rejects it.
    if (r.ec != std::errc() || r.ptr != b + 2) return false;
    c[i] = static_cast<float>(v) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

glm::vec2 TemplateVec2(const nlohmann::json& entry, std::string_view field, glm::vec2 fallback) {
  if (!entry.is_object()) return fallback;
  auto it = entry.find(field);
  if (it == entry.end()) return fallback;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    TemplateFieldError(field, "expected [x, y]");
    return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

glm::vec4 TemplateColour(const nlohmann::json& entry, std::string_view field, glm::vec4 fallback) {
  if (!entry.is_object()) return fallback;
  auto it = entry.find(field);
  if (it == entry.end()) return fallback;
  // Left unset, because it is read only after ParseHexColour has returned true.
  glm::vec4 c;
  if (it->is_string() && ParseHexColour(it->get_ref<const std::string&>(), c)) return c;
  if (it->is_array() && it->size() == 4) {
    bool numbers = true;
    for (const auto& n : *it) numbers = numbers && n.is_number();
    if (numbers) return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
  }
  TemplateFieldError(field, "expected \"RRGGBB\", \"RRGGBBAA\" or [r, g, b, a]");
  return fallback;
}

}  // namespace engine
