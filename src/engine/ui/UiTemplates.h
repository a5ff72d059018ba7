#pragma once
// The UI components in object templates. A UI node is an ordinary template node whose
// components include these (every field optional):
//   {"type": "RectTransform", "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//    "pos": [x, y] (anchored position), "size": [w, h] (size delta: the size itself when the
//    anchors pin a point), "ignoreInput": false}
//   {"type": "Canvas", "sortOrder": 0}
//   {"type": "Image", "sprite": "UI/btnSure" (atlas/name), "color": "FFFFFFFF",
//    "imageType": "simple" | "sliced" | "filled", "fillMethod": "horizontal" | "vertical" | "radial360",
//    "fillOrigin": 0 | "left" | "right" | "bottom" | "top", "clockwise": true, "fillAmount": 1,
//    "fillCenter": true, "raycast": true, "nativeSize": false}
//   {"type": "Label", "text": "x1", "fontSize": 28, "font": 0, "color": "FFFFFFFF",
//    "align": "upperLeft" ... "lowerRight" (or "center"), "wrap": false, "shrink": false (to fit the
//    width), "lineSpacing": 1, "raycast": false}
//   {"type": "Button", "interactable": true}
//   {"type": "PointerArea"}
//   {"type": "Group", "alpha": 1, "interactable": true, "blocksInput": true}
//   {"type": "RectClip"}
//   {"type": "ScrollList", "content": "content", "viewport": "", "inertia": true,
//    "deceleration": 0.135, "wheelStep": 60}
//   {"type": "VerticalLayout" | "HorizontalLayout", "padding": [left, right, top, bottom],
//    "spacing": 0, "align": "upperLeft", "controlChildSize": false, "fitWidth": false, "fitHeight": false}
//   {"type": "GridLayout", "cellSize": [w, h], "spacing": [x, y], "columns": 0, "padding": [...],
//    "align": "upperLeft", "fitWidth": false, "fitHeight": false}
//   {"type": "Animator", "unscaled": false, "entry": "idle",
//    "clips": {"pulse": {"loop": true, "path": "", "scale": [[0, 1], [0.5, 1.08], [1, 1]],
//                        "rotation": [[t, deg], ...], "position": [[t, x, y], ...],
//                        "color": [[t, "FFFFFFFF"], ...], "alpha": [[t, a], ...], "fill": [[t, f], ...]}},
//    "bools": {"HasAD": {"true": "pulse", "false": null}}, "triggers": {"Show": "show"}}
//   {"type": "UiParticles", "sprite": "UI/dot", "color": "FFFFFFFF" (at birth), "colorEnd": "FFFFFF00",
//    "lifetime": 0.6, "speed": [min, max], "direction": 90, "spread": 360, "size": [birth, death],
//    "gravity": 0, "spin": 0, "radius": 0, "rate": 0 (per second; 0: bursts only), "burst": 8,
//    "unscaled": true}
// Colours are "RRGGBB" or "RRGGBBAA" in hexadecimal, or [r, g, b, a] from 0 to 1.

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

// Registers the factories above with the ComponentRegistry; once, at start-up.
void RegisterUiComponents();

// Readers for UI fields of a component entry, as the scene's template readers: a missing
// field gives the fallback quietly, a wrong one logs one line naming the field.
glm::vec2 TemplateVec2(const nlohmann::json& entry, std::string_view field, glm::vec2 fallback);
glm::vec4 TemplateColour(const nlohmann::json& entry, std::string_view field, glm::vec4 fallback);
// "RRGGBB" or "RRGGBBAA"; false for anything else.
bool ParseHexColour(std::string_view text, glm::vec4& out);

}  // namespace engine
