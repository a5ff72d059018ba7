#include "app/ScriptUi.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/AdOverlay.h"
#include "ui/StoreOverlay.h"
#include "ui/BaseWindow.h"
#include "ui/WindowCatalog.h"
#include "ui/WindowMgr.h"

namespace lapyard::script {
namespace {

bool KnownWindow(std::string_view name) {
  for (const WindowEntry& w : AllWindows()) {
    if (w.name == name) return true;
  }
  return false;
}

// Where an object sits below its window's root, for messages.
std::string PathBelow(const engine::GameObject& o, const engine::GameObject* root) {
  std::string path = o.name();
  for (const engine::GameObject* p = o.parent(); p && p != root; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// A window's root or the advert overlay's, with the name a path starts with.
const engine::GameObject* WindowRootOf(const engine::GameObject& o, std::string& name) {
  for (const engine::GameObject* p = &o; p; p = p->parent()) {
    if (const auto* w = p->GetComponent<BaseWindow>()) {
      name = w->WindowName();
      return p;
    }
    if (p->GetComponent<AdOverlay>()) {
      name = AdOverlay::kName;
      return p;
    }
    if (p->GetComponent<StoreOverlay>()) {
      name = StoreOverlay::kName;
      return p;
    }
  }
  return nullptr;
}

// Seen through its groups: a fade at 0 hides it as surely as an inactive parent, and so
// does a scale of 0 (a widget shrunk away, or not popped up yet).
bool Visible(const engine::GameObject& o) {
  if (!o.activeInHierarchy()) return false;
  for (const engine::GameObject* p = &o; p; p = p->parent()) {
    if (const auto* g = p->GetComponent<engine::Group>(); g && g->alpha() <= 0.0f) return false;
    const glm::vec3 scale = p->LocalScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
  }
  return true;
}

const engine::Label* FirstLabel(const engine::GameObject& o) {
  if (const auto* l = o.GetComponent<engine::Label>()) return l;
  for (const engine::GameObject* c : o.children()) {
    if (!c->activeSelf()) continue;
    if (const engine::Label* l = FirstLabel(*c)) return l;
  }
  return nullptr;
}

// "AdOverlay/..." names a part of the advert overlay and "StoreOverlay/..." one of the
// store's confirm dialog: each covers the windows while it shows and is no window itself.
bool FindInOverlay(std::string_view path, UiElement& e) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  engine::GameObject* root = nullptr;
  if (first == AdOverlay::kName) {
    if (AdOverlay* overlay = AdOverlay::Instance()) root = &overlay->gameObject();
  } else if (first == StoreOverlay::kName) {
    if (StoreOverlay* overlay = StoreOverlay::Instance()) root = &overlay->gameObject();
  } else {
    return false;
  }
  if (!root) {
    e.error = "no element " + std::string(path) + ": the overlay is not in this game";
    return true;
  }
  const std::string_view below = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // An overlay itself stays up to watch; what a player sees is its screen.
  e.object = root->Find(below.empty() ? std::string_view("Screen") : below);
  if (!e.object) {
    e.error = "no element " + std::string(path) + " in the overlay";
    return true;
  }
  e.shown = Visible(*e.object);
  return true;
}

UiElement FindInWindows(std::string_view path) {
  UiElement e;
  WindowMgr& windows = WindowMgr::Instance();
  // The last opened first: what a player sees on top is what a path means first.
  std::vector<std::string> order(windows.openList().rbegin(), windows.openList().rend());
  std::string_view below = path;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  if (KnownWindow(first)) {
    // A closed window shows nothing of itself; loading it just to look would run its
    // creation, which a question must not do.
    if (!windows.IsOpen(first)) {
      e.closedWindow = std::string(first);
      return e;
    }
    order.assign(1, std::string(first));
    below = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  for (const std::string& name : order) {
    BaseWindow* window = windows.GetWindow(name);
    if (!window) continue;
    engine::GameObject* root = &window->gameObject();
    engine::GameObject* o = below.empty() ? root : root->Find(below);
    if (!o) continue;
    e.object = o;
    e.shown = windows.IsOpen(name) && Visible(*o);
    break;
  }
  if (!e.object) {
    std::string open;
    for (const std::string& name : windows.openList()) open += (open.empty() ? "" : ", ") + name;
    e.error = "no element " + std::string(path) + " in the open windows (" + (open.empty() ? "none" : open) + ")";
  }
  return e;
}

}  // namespace

UiElement FindUi(engine::UiSystem& ui, std::string_view path) {
  UiElement e;
  if (FindInOverlay(path, e) && !e.object) return e;
  if (!e.object) e = FindInWindows(path);
  if (!e.object) return e;
  if (const engine::Label* l = FirstLabel(*e.object)) e.label = l->text();
  const engine::RectTransform* rt = engine::RectTransform::Of(*e.object);
  if (!e.shown || !rt) return e;
  ui.Layout();
  e.centre = rt->canvasTransform().Apply(rt->rect().center());
  const engine::GameObject* hit = ui.HitTest(e.centre);
  if (!hit) {
    e.cover = "nothing that takes taps";
  } else if (hit != e.object && !hit->IsDescendantOf(e.object)) {
    std::string name;
    const engine::GameObject* root = WindowRootOf(*hit, name);
    e.cover = (root ? name + "/" : std::string()) + PathBelow(*hit, root);
  }
  const auto* button = e.object->GetComponent<engine::Button>();
  e.pressable = e.cover.empty() && button && button->IsInteractable();
  return e;
}

std::string UiLookText(const UiElement& e) {
  if (!e.shown) return "hidden";
  std::string text = "shown \"" + e.label + "\"";
  return text + (e.pressable ? " pressable" : " not pressable");
}

std::optional<std::string> WindowState(std::string_view name) {
  if (!KnownWindow(name)) return std::nullopt;
  return std::string(WindowMgr::Instance().IsOpen(name) ? "open" : "closed");
}

}  // namespace lapyard::script
