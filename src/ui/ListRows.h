#pragma once
// The rows of a facilities page: made from the hidden row of the window's template and
// named by their place or their record, and the content height of a grid of n cells.

#include <memory>
#include <string>
#include <string_view>

#include "core/tool/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/TemplateChild.h"

namespace lapyard {

inline constexpr std::string_view kFacilitiesTemplate = "Win_FacilitiesWindow";

// A view bound to a new row under parent, named prefix + number; null when the template
// lacks the row (logged by the copy).
template <class View>
std::unique_ptr<View> MakeRow(std::string_view rowTemplate, engine::RectTransform* parent, std::string_view prefix,
                              size_t number) {
  if (!parent) return nullptr;
  engine::GameObject* row = InstantiateTemplateChild(kFacilitiesTemplate, rowTemplate, &parent->gameObject());
  if (!row) return nullptr;
  std::string name(prefix);
  name += IntText(static_cast<int64_t>(number));
  row->SetName(std::move(name));
  auto view = std::make_unique<View>();
  view->Bind(*row);
  return view;
}

// (cell height + spacing) x cells, the grid's own measure of a page that scrolls or not.
inline void SetGridHeight(engine::RectTransform* content, const engine::GridLayout* grid, size_t cells) {
  if (!content || !grid) return;
  const float height = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(cells);
  content->SetSizeDelta({content->sizeDelta().x, height});
}

}  // namespace lapyard
