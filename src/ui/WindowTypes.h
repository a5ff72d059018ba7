#pragma once
// The window framework's enumerations, and their names as window templates write them.

#include <cstdint>
#include <string_view>

namespace lapyard {

// The layer of the UI root a window is placed in, lowest first.
enum class WindowType : int32_t { Normal = 0, Modal = 1, Tips = 2, System = 3 };
inline constexpr int kWindowTypeCount = 4;

enum class OpenAnimType : int32_t { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };
// A window's close setting is kept with the open kinds' values.
using CloseAnimType = OpenAnimType;

// A shared mask is free, or placed under a window.
enum class UIMaskState : int32_t { None = 0, Use = 1 };

constexpr std::string_view WindowTypeName(WindowType t) {
  switch (t) {
    case WindowType::Normal: return "Normal";
    case WindowType::Modal: return "Modal";
    case WindowType::Tips: return "Tips";
    case WindowType::System: return "System";
  }
  return {};
}

constexpr std::string_view OpenAnimTypeName(OpenAnimType t) {
  switch (t) {
    case OpenAnimType::None: return "None";
    case OpenAnimType::Position: return "Position";
    case OpenAnimType::Scale: return "Scale";
    case OpenAnimType::Alpha: return "Alpha";
    case OpenAnimType::ScaleAndAlpha: return "ScaleAndAlpha";
    case OpenAnimType::Custom: return "Custom";
  }
  return {};
}

}  // namespace lapyard
