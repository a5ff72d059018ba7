#pragma once
// Copies of a hidden element of a window's template (a row, a button) made from the
// template's own description, so every copy starts exactly as the template authored it,
// whatever the live element has been through since.
//
//   engine::GameObject* row = InstantiateTemplateChild("Win_MainWindow", "Root/BottomPanel/content/btnBottom", list);

#include <string_view>

#include "engine/scene/GameObject.h"

namespace lapyard {

// The copy is made inactive under parent (as a hidden template's copy is); null, with one
// error line, when the template or the path below its root is missing.
engine::GameObject* InstantiateTemplateChild(std::string_view windowTemplate, std::string_view childPath,
                                             engine::GameObject* parent);

}  // namespace lapyard
