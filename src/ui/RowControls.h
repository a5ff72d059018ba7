#pragma once
// Finding the controls of a row made from a window's template, with one error line naming
// the window, the row and the missing child; and showing or hiding a control's node only
// when that changes something.

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

struct RowControls {
  std::string_view window;
  engine::GameObject& row;

  template <class T>
  T* Get(std::string_view path) const {
    T* c = row.FindComponent<T>(path);
    if (!c) {
      std::string line(window);
      line += ": the row ";
      line += row.name();
      line += " lacks \"";
      line += path;
      line += '"';
      engine::Log::Error(line);
    }
    return c;
  }
};

inline void ShowObject(engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}
inline void ShowObject(engine::Component* c, bool on) {
  if (c) ShowObject(&c->gameObject(), on);
}

}  // namespace lapyard
