#pragma once
// The script console's view of the windows as a player sees them: an element found by its
// path in the open windows, whether it shows, what it reads and whether a tap would press it.
// A path is the child path below a window's root ("Root/BottomPanel/btnWorld"), looked up in
// the open windows from the last opened back; a first word naming a window looks only there
// ("StationWindow/Root/btnClose"). The advert overlay, on top of every window, answers to
// paths that start with "AdOverlay/".

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class UiSystem;
}  // namespace engine

namespace lapyard::script {

struct UiElement {
  engine::GameObject* object = nullptr;  // null: no such element (error says why)
  std::string error;
  std::string closedWindow;  // the path named a window that is closed: nothing of it shows
  bool shown = false;       // active, in an open window, and visible through its groups
  std::string label;        // its own label's text, or the first label below it
  bool pressable = false;   // an interactable button that a tap at its centre reaches
  glm::vec2 centre{0.0f};   // in canvas units
  std::string cover;        // what a tap at the centre reaches instead, when not the element
};

// Lays the UI out first, so the answer is the tree as the next frame would route it.
UiElement FindUi(engine::UiSystem& ui, std::string_view path);

// "hidden", or "shown \"LABEL\" pressable" / "shown \"LABEL\" not pressable".
std::string UiLookText(const UiElement& e);

// "open" or "closed"; nullopt for a name that is no window of the game.
std::optional<std::string> WindowState(std::string_view name);

}  // namespace lapyard::script
