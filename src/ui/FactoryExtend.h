#pragma once
// Adds to what a toolkit component's template factory makes: `also` runs on the object
// after the component was made, with its entry. Every button gets its scaling and every
// caption its translator this way, without each template having to list them.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/GameObject.h"

namespace lapyard {

using FactoryAddition = void (*)(engine::GameObject& object, const nlohmann::json& entry);

// The factory registered for `type` when first extended is kept as the base, so extending
// again (the registrations run more than once) replaces the addition instead of stacking
// it. Nothing happens for a type without a factory.
void ExtendFactory(std::string_view type, FactoryAddition also);

}  // namespace lapyard
