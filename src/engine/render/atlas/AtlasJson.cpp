/*
 * Turns the JSON of one atlas into sprite descriptions. ParseAtlas reads the sprites one at a
 * time: a helper that meets a bad value throws a SpriteFault, which the loop logs with the atlas
 * and sprite names before it goes on to the next sprite. A sprite takes its style's values first
 * and its own after them, and is checked once both are in. Nothing is kept between calls.
 */
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/atlas/AtlasDesc.h"
#include "engine/ui/UiTemplates.h"

namespace engine {
namespace {

using nlohmann::json;

// A fault in one sprite: thrown to its loop, which logs it and leaves the sprite out.
struct SpriteFault {
  std::string what;
};

// JSON allows numbers a float cannot hold: 1e39 becomes infinity here and is refused, so the size
// and border checks further on work with finite values.
float Number(const json& v, const char* what) {
  if (!v.is_number()) throw SpriteFault{std::string(what) + " must be a number"};
  const float f = v.get<float>();
  if (!std::isfinite(f)) throw SpriteFault{std::string(what) + " must be finite"};
  return f;
}

template <int N>
glm::vec<N, float> Numbers(const json& v, const char* what) {
  if (!v.is_array() || v.size() != N) throw SpriteFault{std::string(what) + " must be " + std::to_string(N) + " numbers"};
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) out[i] = Number(v[static_cast<size_t>(i)], what);
  return out;
}

// `least` is only a lower bound; a caller that needs an exact count checks it itself.
std::vector<glm::vec2> Points(const json& v, const char* what, size_t least) {
  if (!v.is_array() || v.size() < least) {
    throw SpriteFault{std::string(what) + " must be a list of at least " + std::to_string(least) + " points"};
  }
  std::vector<glm::vec2> out;
  out.reserve(v.size());
  for (const json& p : v) out.push_back(Numbers<2>(p, what));
  return out;
}

// A missing field gives the fallback, while a field with a bad value is a fault. "$face" is looked
// up as "face" in the sprite's colours, and the text found there goes to the hex parser as it is,
// so one name cannot point to another.
glm::vec4 Colour(const json& shape, const char* field, const json& colours, glm::vec4 fallback) {
  auto it = shape.find(field);
  if (it == shape.end()) return fallback;
  if (!it->is_string()) throw SpriteFault{std::string(field) + " must be a colour text"};
  std::string text = it->get<std::string>();
  if (!text.empty() && text[0] == '$') {
    // "colors" is taken from the file without a type check, so it may be no object at all; then
    // there is nothing to search and the fault below is thrown.
    auto named = colours.is_object() ? colours.find(text.substr(1)) : colours.end();
    if (!colours.is_object() || named == colours.end() || !named->is_string()) {
      throw SpriteFault{"no colour \"" + text.substr(1) + "\" in \"colors\""};
    }
    text = named->get<std::string>();
  }
  glm::vec4 c;
  if (!ParseHexColour(text, c)) throw SpriteFault{std::string(field) + " \"" + text + "\" is no RRGGBB or RRGGBBAA colour"};
  return c;
}

// The first key found in the order rect, circle, ring, line, poly decides the kind; a second one
// in the same shape is ignored.
AtlasShape ParseShape(const json& s, const json& colours) {
  if (!s.is_object()) throw SpriteFault{"a shape must be an object"};
  AtlasShape shape;
  if (auto it = s.find("rect"); it != s.end()) {
    shape.kind = ShapeKind::Rect;
    shape.box = Numbers<4>(*it, "rect");
    if (auto r = s.find("radius"); r != s.end()) shape.radius = Number(*r, "radius");
  } else if (auto c = s.find("circle"); c != s.end()) {
    shape.kind = ShapeKind::Circle;
    shape.box = glm::vec4(Numbers<3>(*c, "circle"), 0.0f);
  } else if (auto r = s.find("ring"); r != s.end()) {
    shape.kind = ShapeKind::Ring;
    const glm::vec4 ring = Numbers<4>(*r, "ring");
    // The fourth number of a ring is its stroke, not part of the box: [32, 32, 24, 4] gives centre
    // 32, 32, radius 24 and width 4.
    shape.box = glm::vec4(ring.x, ring.y, ring.z, 0.0f);
    shape.width = ring.w;
  } else if (auto l = s.find("line"); l != s.end()) {
    shape.kind = ShapeKind::Line;
    shape.points = Points(*l, "line", 2);
    if (shape.points.size() != 2) throw SpriteFault{"line must be two points"};
    auto w = s.find("width");
    shape.width = w == s.end() ? 1.0f : Number(*w, "width");
  } else if (auto p = s.find("poly"); p != s.end()) {
    shape.kind = ShapeKind::Polygon;
    shape.points = Points(*p, "poly", 3);
  } else {
    throw SpriteFault{"a shape needs one of rect, circle, ring, line or poly"};
  }
  shape.colour = Colour(s, "color", colours, glm::vec4(1.0f));
  // Needs the first colour already read: without "color2" both ends are equal and the shape is
  // plain.
  shape.colour2 = Colour(s, "color2", colours, shape.colour);
  // A negative softness counts as none and is not a fault.
  if (auto soft = s.find("soft"); soft != s.end()) shape.soft = std::max(0.0f, Number(*soft, "soft"));
  return shape;
}

// Appends, so the order of calls is the painting order: the style's shapes first, the sprite's own
// over them.
void AddShapes(const json& from, const json& colours, SpriteDesc& out) {
  auto it = from.find("shapes");
  if (it == from.end()) return;
  if (!it->is_array()) throw SpriteFault{"shapes must be a list"};
  for (const json& s : *it) out.shapes.push_back(ParseShape(s, colours));
}

SpriteDesc ParseSprite(const std::string& name, const json& entry, const json& styles) {
  if (!entry.is_object()) throw SpriteFault{"must be an object"};
  SpriteDesc sprite;
  sprite.name = name;
  // Read before the style, because the style's "$name" colours are also resolved from this
  // sprite's table. That lets one button style serve sprites of different colours.
  const json colours = entry.value("colors", json::object());
  if (auto st = entry.find("style"); st != entry.end()) {
    if (!st->is_string()) throw SpriteFault{"style must be a name"};
    auto style = styles.is_object() ? styles.find(st->get<std::string>()) : styles.end();
    if (!styles.is_object() || style == styles.end() || !style->is_object()) {
      throw SpriteFault{"no style \"" + st->get<std::string>() + "\""};
    }
    if (auto sz = style->find("size"); sz != style->end()) sprite.size = Numbers<2>(*sz, "size");
    if (auto b = style->find("border"); b != style->end()) sprite.border = Numbers<4>(*b, "border");
    AddShapes(*style, colours, sprite);
  }
  if (auto sz = entry.find("size"); sz != entry.end()) sprite.size = Numbers<2>(*sz, "size");
  if (auto b = entry.find("border"); b != entry.end()) sprite.border = Numbers<4>(*b, "border");
  AddShapes(entry, colours, sprite);
  // Checked after the merge, so a style may leave the size to its sprites. Size starts at 0, so a
  // sprite that got none from either place is refused here.
  if (!(sprite.size.x > 0.0f) || !(sprite.size.y > 0.0f) || sprite.size.x > 4096.0f || sprite.size.y > 4096.0f) {
    throw SpriteFault{"size must be above 0 and at most 4096"};
  }
  const glm::vec4 b = sprite.border;
  // Opposite borders may meet but not overlap: on a width of 64, left 32 and right 32 pass, left
  // 40 and right 30 do not.
  if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0 || b.x + b.z > sprite.size.x || b.y + b.w > sprite.size.y) {
    throw SpriteFault{"border must fit inside the size"};
  }
  return sprite;
}

}  // namespace

std::vector<SpriteDesc> ParseAtlas(std::string_view atlas, const json& doc) {
  std::vector<SpriteDesc> out;
  const std::string where = "atlas \"" + std::string(atlas) + "\"";
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
    Log::Error(where + ": no \"sprites\" object; the atlas is empty");
    return out;
  }
  const json styles = doc.value("styles", json::object());
  for (const auto& [name, entry] : doc["sprites"].items()) {
    try {
      // A sprite enters the list only once it is fully read, so a fault halfway leaves nothing of
      // it behind.
      out.push_back(ParseSprite(name, entry, styles));
    } catch (const SpriteFault& f) {
      Log::Error(where + ": sprite \"" + name + "\": " + f.what + "; it is left out");
    } catch (const json::exception& e) {
      Log::Error(where + ": sprite \"" + name + "\": " + e.what() + "; it is left out");
    }
  }
  return out;
}

}  // namespace engine
