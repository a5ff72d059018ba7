/*
 * Wraps a registered component factory so that an addition runs on each component it makes.
 */
#include "ui/FactoryExtend.h"

#include <map>
#include <string>

#include "engine/scene/Template.h"

namespace lapyard {

void ExtendFactory(std::string_view type, FactoryAddition also) {
  static std::map<std::string, engine::ComponentRegistry::Factory, std::less<>> bases;
  auto base = bases.find(type);
  // The factory first found is kept, so extending a type again replaces the earlier addition
  // instead of stacking on it.
  if (base == bases.end()) {
    const engine::ComponentRegistry::Factory* made = engine::ComponentRegistry::Find(type);
    if (!made) return;
    base = bases.emplace(std::string(type), *made).first;
  }
  const engine::ComponentRegistry::Factory& make = base->second;
  engine::ComponentRegistry::Register(std::string(type), [&make, also](engine::GameObject& go, const nlohmann::json& entry) {
    engine::Component* made = make(go, entry);
    if (made) also(go, entry);
    return made;
  });
}

}  // namespace lapyard
