#pragma once
// What a window's code expects below its template root: a child path and a component on
// it. Each window class lists its needs; the loader checks them when the window is loaded,
// and one test checks every shipped template against its window's list.

#include <span>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace lapyard {

struct ChildNeed {
  std::string_view path;  // below the root; empty: the root itself
  std::string_view kind;  // the component's template name, for the log
  bool (*present)(const engine::GameObject& object);
};

template <class C>
bool HasComponent(const engine::GameObject& object) {
  return object.GetComponent<C>() != nullptr;
}

template <class C>
constexpr ChildNeed Need(std::string_view path, std::string_view kind) {
  return {path, kind, &HasComponent<C>};
}

// The component C on the element at path below root; null when either is missing.
template <class C>
C* Part(engine::GameObject& root, std::string_view path) {
  engine::GameObject* o = root.Find(path);
  return o ? o->GetComponent<C>() : nullptr;
}

// Logs one error line per need the tree lacks, naming the template; returns how many.
int CheckNeeds(std::string_view templateName, const engine::GameObject& root, std::span<const ChildNeed> needs);

}  // namespace lapyard
