#pragma once
// Every window of the game and the template components of the window framework.

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

struct WindowEntry {
  std::string_view name;
  std::span<const ChildNeed> needs;
  // The template factory of the window's component.
  engine::Component* (*make)(engine::GameObject& object, const nlohmann::json& entry);
};

std::span<const WindowEntry> AllWindows();

// A part of a window whose code finds children of its own (a panel of the main window):
// the window, the part's path below the window's root, and what the part needs below it.
struct WindowPartEntry {
  std::string_view window;
  std::string_view path;
  std::span<const ChildNeed> needs;
};

std::span<const WindowPartEntry> AllWindowParts();

// What the shared interface templates must hold: "WindowClose" (a transparent button over
// the whole window) and "WindowMask" (a full-screen image that takes taps).
std::span<const ChildNeed> WindowCloseNeeds();
std::span<const ChildNeed> WindowMaskNeeds();

// The template factories of the framework (WindowInfo, AdaptUI, the main window's widgets)
// and of every window, which is named by its class name; the toolkit's come from
// engine::RegisterUiComponents. Once at start-up; calling it again changes nothing.
void RegisterWindowComponents();

}  // namespace lapyard
