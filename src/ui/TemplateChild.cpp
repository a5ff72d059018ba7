/*
 * Finds one element in a window template's JSON and instantiates just that subtree. The path is
 * walked down from the template's root, one child name per level, and a step without a match turns
 * the node null and ends the walk.
 */
#include "ui/TemplateChild.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Template.h"

namespace lapyard {
namespace {

// Looks at direct children only, and the first of several equal names wins.
const nlohmann::json* ChildNamed(const nlohmann::json& node, std::string_view name) {
  const auto kids = node.find("children");
  if (kids == node.end() || !kids->is_array()) return nullptr;
  for (const nlohmann::json& kid : *kids) {
    const auto n = kid.find("name");
    if (n != kid.end() && n->is_string() && n->get_ref<const std::string&>() == name) return &kid;
  }
  return nullptr;
}

}  // namespace

engine::GameObject* InstantiateTemplateChild(std::string_view windowTemplate, std::string_view childPath,
                                             engine::GameObject* parent) {
  const std::string where = std::string(windowTemplate) + "/" + std::string(childPath);
  const nlohmann::json* node = engine::Resources::LoadTemplate("ui/" + std::string(windowTemplate));
  // For "Root/img" the turns start at 0 and 5, and the next start, 9, is past the length 8 and
  // ends the loop.
  for (size_t at = 0; node && at <= childPath.size();) {
    size_t slash = childPath.find('/', at);
    if (slash == std::string_view::npos) slash = childPath.size();
    node = ChildNamed(*node, childPath.substr(at, slash - at));
    at = slash + 1;
  }
  if (!node) {
    engine::Log::Error("no template element " + where);
    return nullptr;
  }
  return engine::InstantiateTemplate(*node, parent, where, true);
}

}  // namespace lapyard
