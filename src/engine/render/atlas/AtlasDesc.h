#pragma once
// A sprite atlas as its JSON file describes it (data/Atlas/<atlas>.json):
//   {"styles": {"button": {"size": [w, h], "border": [l, b, r, t], "shapes": [...]}},
//    "sprites": {"btnSure": {"style": "button", "colors": {"face": "58C85A"}},
//                "coin": {"size": [64, 64], "shapes": [
//                   {"circle": [32, 32, 30], "color": "F5B82E", "color2": "D98E1A"},
//                   {"ring": [32, 32, 24, 4], "color": "FFE28A"},
//                   {"rect": [x, y, w, h], "radius": 8, "color": "$face", "soft": 6},
//                   {"line": [[x0, y0], [x1, y1]], "width": 6, "color": "FFFFFF"},
//                   {"poly": [[x, y], ...], "color": "FFFFFF"}]}}}
// A sprite takes its style's size, border and shapes, then adds its own shapes; "$name"
// colours come from the sprite's "colors". Sizes are canvas units; colours "RRGGBB" or
// "RRGGBBAA" (straight alpha); "color2" makes a gradient to the shape's bottom.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/atlas/AtlasShape.h"

namespace engine {

struct SpriteDesc {
  std::string name;
  glm::vec2 size{0.0f};
  glm::vec4 border{0.0f};  // left, bottom, right, top
  std::vector<AtlasShape> shapes;
};

// The sprites of one atlas file, in name order. A bad sprite logs one line naming the
// atlas, the sprite and what is wrong, and is left out; the others load.
std::vector<SpriteDesc> ParseAtlas(std::string_view atlas, const nlohmann::json& doc);

}  // namespace engine
