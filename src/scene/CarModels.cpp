/*
 * Turns JSON records into low-poly car meshes and puts them in the mesh library. RegisterCarModels
 * walks the records, ParseCarStyle lays each one over the default CarStyle, and BuildCarMesh
 * assembles the result from body, cabin, extras and wheels. Boxes, hulls and cylinders go through
 * Parts, which adds them to the mesh and also remembers them as convex solids that can hide other
 * faces. The pieces overlap slightly on purpose, so the final Done call, which must follow the
 * last append, can strip what is buried.
 */
#include "scene/CarModels.h"

#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/mesh/HiddenFaces.h"
#include "engine/res/Resources.h"

namespace lapyard {
namespace {

namespace m = engine::meshes;
using glm::vec2;
using glm::vec3;
using glm::vec4;
using nlohmann::json;

// Lamp and siren colours are the same on every model; they are not read from the record.
constexpr vec4 kHeadlight{1.0f, 0.97f, 0.80f, 1.0f};
constexpr vec4 kTaillight{0.90f, 0.10f, 0.12f, 1.0f};
constexpr vec4 kSirenRed{0.95f, 0.15f, 0.15f, 1.0f};
constexpr vec4 kSirenBlue{0.15f, 0.35f, 0.98f, 1.0f};

// A car is about 25 pixels long on screen: a wheel is a few pixels across, and what is
// rounder than this shows nothing there.
constexpr int kWheelSides = 6;
constexpr int kRingSides = 8;
// Faces turned further down than this are never seen from the game's camera, which looks
// down from high above (even its flattest rays, at the top of the picture, come down
// steeper than this).
constexpr float kDownCosine = 0.97f;

// The matrices apply right to left: a point is turned about z, then x, then y, and moved last. A
// part modelled around the origin therefore turns about its own centre and not about the car's.
glm::mat4 At(const vec3& p, const vec3& rotationDeg = vec3(0.0f)) {
  glm::mat4 t = glm::translate(glm::mat4(1.0f), p);
  t = glm::rotate(t, glm::radians(rotationDeg.y), vec3(0, 1, 0));
  t = glm::rotate(t, glm::radians(rotationDeg.x), vec3(1, 0, 0));
  return glm::rotate(t, glm::radians(rotationDeg.z), vec3(0, 0, 1));
}

// The clamp lets f go above 1 without leaving the colour range, and alpha is passed through
// untouched.
vec4 Shade(const vec4& c, float f) { return {glm::clamp(vec3(c) * f, vec3(0.0f), vec3(1.0f)), c.a}; }

// Adds one flat-shaded triangle with three vertices of its own. Sharing vertices between
// neighbours would force them to share a normal and lose the hard edges.
void Triangle(engine::Mesh& mesh, vec3 a, vec3 b, vec3 c, const vec3& inside, const vec4& colour) {
  vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // A triangle with no area has no direction to normalise; dividing by its length would put NaN in
  // the normal. Outlines with coinciding points end up here and simply add nothing.
  if (len < 1e-8f) return;
  n /= len;
  // Outward from the solid's middle, so the outline may be given in either turning sense.
  if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) {
    // Swapping two corners reverses the winding, so the index order keeps agreeing with the
    // flipped normal.
    std::swap(b, c);
    n = -n;
  }
  // Taken before the pushes, so the indices stay right when the mesh already holds other
  // triangles.
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (const vec3& p : {a, b, c}) {
    engine::Vertex v;
    v.position = p;
    v.normal = n;
    v.colour = colour;
    mesh.vertices.push_back(v);
  }
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// A convex side outline (z, y) swept across the car, flat-shaded: the sides narrow from
// halfBottom at the outline's lowest point to halfTop at its highest, like a body that
// tucks in towards the roof.
engine::Mesh Hull(std::span<const vec2> outline, float halfBottom, float halfTop, const vec4& colour) {
  engine::Mesh mesh;
  // Fewer than three points enclose no area, and outline[0] below needs at least one.
  if (outline.size() < 3) return mesh;
  float lo = outline[0].y, hi = outline[0].y;
  vec2 middle(0.0f);
  for (const vec2& p : outline) {
    lo = std::min(lo, p.y);
    hi = std::max(hi, p.y);
    middle += p;
  }
  // The mean of the corners of a convex outline lies inside it, which is what Triangle needs to
  // tell outward from inward.
  middle /= static_cast<float>(outline.size());
  const vec3 inside(0.0f, middle.y, middle.x);
  // Half width at a point's height. With the default body (0.3 to 1.0 high, half width 1.05
  // narrowing to 0.99) the nose at 0.72 is 0.6 of the way up and gets 1.05 - 0.6 * 0.06 = 1.014.
  // An outline with no height would divide by zero, so it keeps halfBottom.
  auto half = [&](const vec2& p) { return hi > lo ? glm::mix(halfBottom, halfTop, (p.y - lo) / (hi - lo)) : halfBottom; };
  auto side = [&](const vec2& p, float s) { return vec3(s * half(p), p.y, p.x); };
  const size_t n = outline.size();
  // Each outline edge becomes a strip across the car, made of two triangles; the modulo joins the
  // last point back to the first.
  for (size_t i = 0; i < n; ++i) {
    const vec2& a = outline[i];
    const vec2& b = outline[(i + 1) % n];
    Triangle(mesh, side(a, -1), side(b, -1), side(b, 1), inside, colour);
    Triangle(mesh, side(a, -1), side(b, 1), side(a, 1), inside, colour);
  }
  // The two flat ends are fans from the first point, which cover the outline correctly only if it
  // is convex. Six points give 4 triangles an end, 20 in the whole hull with the 12 of the strips.
  for (size_t i = 1; i + 1 < n; ++i) {
    for (float s : {-1.0f, 1.0f}) Triangle(mesh, side(outline[0], s), side(outline[i], s), side(outline[i + 1], s), inside, colour);
  }
  return mesh;
}

// The model being put together: its parts, and the closed convex ones among them, which
// hide whatever lies wholly inside them.
struct Parts {
  // Refers to the caller's mesh, which must outlive this object.
  engine::Mesh& mesh;
  std::vector<engine::meshes::ConvexSolid> solids;

  // The part must be closed, convex and already in its final place, because its shape is recorded
  // here as something that hides faces.
  void Solid(const engine::Mesh& part) {
    solids.emplace_back(part);
    mesh.Append(part);
  }
  void Hull(std::span<const vec2> outline, float halfBottom, float halfTop, const vec4& colour) {
    // The qualification matters: inside this struct a plain Hull would name the member itself.
    Solid(lapyard::Hull(outline, halfBottom, halfTop, colour));
  }
  void Box(const vec3& centre, const vec3& size, const vec4& colour, const vec3& rot = vec3(0.0f)) {
    engine::Mesh box;
    // The transform is baked in before Solid sees the box, so the drawn part and the hiding solid
    // coincide.
    box.Append(m::Box(size, colour), At(centre, rot));
    Solid(box);
  }
  void Cylinder(const vec3& centre, float r, float h, const vec4& colour, const vec3& rot) {
    engine::Mesh cylinder;
    cylinder.Append(m::Cylinder(r, h, kRingSides, colour), At(centre, rot));
    Solid(cylinder);
  }
  // Both sides at once: x is the right-hand one.
  void Pair(const vec3& right, const vec3& size, const vec4& colour) {
    Box(right, size, colour);
    Box(vec3(-right.x, right.y, right.z), size, colour);
  }
  // Leaves out the faces nobody sees: the undersides, and what lies buried in another part.
  void Done() {
    // Works on the whole mesh, so pieces appended without Solid, such as the wheels, are trimmed
    // as well.
    m::DropDownAndBuried(mesh, solids, kDownCosine);
  }
};

// Builds the glasshouse between hood and deck. The base starts 0.02 under the lower of the two, so
// no gap opens above the body; the top is measured from the higher one. The defaults give base
// 0.93, top 1.62 and a half width at the top of 1.05 - 0.16 = 0.89.
void Cabin(const CarStyle& s, Parts& p, float half) {
  const float base = std::min(s.hoodHeight, s.deckHeight) - 0.02f;
  const float top = std::max(s.hoodHeight, s.deckHeight) + s.cabinHeight;
  const float halfTop = half - s.cabinInset;
  if (s.roof == CarRoof::Open) {
    // A windscreen leaning back over the dash, two seats and a roll bar.
    const float lean = std::atan2(s.cabinFront - s.roofFront, s.cabinHeight) * 57.2958f;
    // The lean comes from how far the roof's front edge lies behind the windscreen's foot: by
    // default atan2(0.6, 0.62), about 44 degrees. At takes degrees, hence the 57.2958, and a
    // negative turn about x carries the upper edge towards the rear.
    p.Box(vec3(0.0f, s.hoodHeight + s.cabinHeight * 0.3f, s.cabinFront - 0.1f), vec3(2.0f * half - 0.2f, s.cabinHeight * 0.65f, 0.06f),
          s.glass, vec3(-lean, 0.0f, 0.0f));
    // One cushion and one backrest on each side. Their widths scale with the car, so a narrow
    // model keeps a gap between the seats.
    for (float x : {-0.45f * half, 0.45f * half}) {
      p.Box(vec3(x, base + 0.18f, s.cabinRear + 0.55f), vec3(0.62f * half, 0.36f, 0.55f), s.trim);
      p.Box(vec3(x, base + 0.45f, s.cabinRear + 0.25f), vec3(0.62f * half, 0.6f, 0.14f), s.trim);
    }
    // The posts span exactly base to barTop: their centre is the mean of the two and their height
    // the difference. By default the bar sits at 0.93 + 0.62 + 0.25 = 1.80.
    const float barTop = base + s.cabinHeight + 0.25f;
    p.Pair(vec3(half - 0.12f, (base + barTop) * 0.5f, s.cabinRear + 0.05f), vec3(0.1f, barTop - base, 0.1f), s.trim);
    p.Box(vec3(0.0f, barTop, s.cabinRear + 0.05f), vec3(2.0f * half - 0.14f, 0.1f, 0.1f), s.trim);
    // An open car ends here, without glass hull, roof slab or pillars.
    return;
  }
  const std::array<vec2, 4> glassOutline{vec2(s.cabinRear, base), vec2(s.cabinFront, base), vec2(s.roofFront, top),
                                         vec2(s.roofRear, top)};
  // Set in 0.04 from the body's half width at the base, leaving a narrow shoulder below the
  // windows.
  p.Hull(glassOutline, half - 0.04f, halfTop, s.glass);
  // The top face of the glass hull then serves as the roof.
  if (s.roof == CarRoof::Glass) return;
  const vec4 roof = s.roofColour.a > 0.0f ? s.roofColour : s.paint;
  // The slab starts 0.02 below the top of the glass, so the two overlap instead of sharing a
  // plane. Its upper face at top + 0.1 is the height Extras calls roofTop; change both together or
  // the roof fittings will float or sink.
  const std::array<vec2, 4> roofOutline{vec2(s.roofRear - 0.06f, top - 0.02f), vec2(s.roofFront + 0.04f, top - 0.02f),
                                        vec2(s.roofFront, top + 0.1f), vec2(s.roofRear - 0.02f, top + 0.1f)};
  p.Hull(roofOutline, halfTop + 0.04f, halfTop + 0.02f, roof);
  // The pillar between the side windows, in the roof's colour.
  p.Pair(vec3((half - 0.04f + halfTop) * 0.5f + 0.01f, (base + top) * 0.5f, (s.roofRear + s.roofFront) * 0.5f),
         vec3(0.05f, top - base, 0.14f), roof);
}

// Adds the fittings, placed from the car's ends, its half width and roofTop (1.0 + 0.62 + 0.1 =
// 1.72 by default). Each optional group depends on its own flag, so they combine freely.
void Extras(const CarStyle& s, Parts& p, float half) {
  const float front = s.length * 0.5f, rear = -s.length * 0.5f;
  const float roofTop = std::max(s.hoodHeight, s.deckHeight) + s.cabinHeight + 0.1f;
  const float roofMid = (s.roofRear + s.roofFront) * 0.5f;
  // Lights, bumpers and exhausts: every model has them.
  p.Pair(vec3(half * 0.62f, s.noseHeight - 0.1f, front + 0.01f), vec3(0.42f, 0.16f, 0.06f), kHeadlight);
  // A lamp 0.06 deep, centred 0.01 beyond the end face, stands out by 0.04 and is sunk by 0.02.
  // That keeps its face off the body's plane, where the two would flicker.
  p.Pair(vec3(half * 0.66f, s.tailHeight - 0.14f, rear - 0.01f), vec3(0.38f, 0.14f, 0.06f), kTaillight);
  // The bumpers reach 0.11 beyond the ends, further than the lamps, and 0.02 past the body on each
  // side.
  p.Box(vec3(0.0f, s.clearance + 0.1f, front + 0.02f), vec3(2.0f * half + 0.04f, 0.22f, 0.18f), s.trim);
  p.Box(vec3(0.0f, s.clearance + 0.1f, rear - 0.02f), vec3(2.0f * half + 0.04f, 0.22f, 0.18f), s.trim);
  // The exhausts are under a pixel across: square pipes read as round ones.
  for (float x : {-0.45f * half, 0.45f * half}) {
    // The factor of 2.5 lifts the dark trim to a metal grey: the default 0.16 becomes 0.40.
    p.Box(vec3(x, s.clearance + 0.05f, rear - 0.12f), vec3(0.13f, 0.13f, 0.3f), Shade(s.trim, 2.5f));
  }
  if (s.stripes) {
    // The outer face lies 0.015 outside the body's widest point, so the stripe is not lost in the
    // paint.
    p.Pair(vec3(half + 0.005f, (s.clearance + s.hoodHeight) * 0.55f, 0.0f), vec3(0.02f, 0.14f, s.length * 0.86f), s.accent);
    p.Box(vec3(0.0f, roofTop + 0.005f, roofMid), vec3(0.42f, 0.02f, s.roofFront - s.roofRear + 0.05f), s.accent);
  }
  if (s.spoiler) {
    const float y = s.tailHeight + 0.32f;
    // The posts run from 0.01 below tailHeight to 0.29 above it, where they meet the underside of
    // the blade.
    p.Pair(vec3(half * 0.55f, s.tailHeight + 0.14f, rear + 0.3f), vec3(0.08f, 0.3f, 0.14f), s.trim);
    p.Box(vec3(0.0f, y, rear + 0.26f), vec3(2.0f * half - 0.1f, 0.07f, 0.42f), s.accent, vec3(-8.0f, 0.0f, 0.0f));
    p.Pair(vec3(half - 0.07f, y + 0.06f, rear + 0.26f), vec3(0.05f, 0.22f, 0.48f), s.accent);
  }
  if (s.scoop) {
    // Mostly sunk: 0.08 of its 0.2 height shows above hoodHeight. Its front edge starts 0.1 behind
    // the crest of the hood, clear of the slope.
    p.Box(vec3(0.0f, s.hoodHeight - 0.02f, front - s.nose - 0.45f), vec3(0.6f, 0.2f, 0.7f), s.trim);
  }
  if (s.bed) {
    // The load bed behind the cab: a dark floor inside raised sides.
    const float bedFront = s.cabinRear - 0.1f, bedRear = rear + 0.12f;
    // The bed takes the room left between cabin and tail, so cabinRear sets its length: with the
    // default figures -1.45 - (-2.08) = 0.63. A model with a bed needs its cabin well forward.
    const float bedLen = bedFront - bedRear;
    p.Box(vec3(0.0f, s.deckHeight + 0.01f, (bedFront + bedRear) * 0.5f), vec3(2.0f * half - 0.3f, 0.04f, bedLen), s.trim);
    p.Pair(vec3(half - 0.07f, s.deckHeight + 0.12f, (bedFront + bedRear) * 0.5f), vec3(0.14f, 0.24f, bedLen), s.paint);
    p.Box(vec3(0.0f, s.deckHeight + 0.12f, bedRear), vec3(2.0f * half, 0.24f, 0.12f), s.paint);
  }
  if (s.bars) {
    // The rails occupy 0.02 to 0.08 above the roof, and the crossbars start at 0.075, so they rest
    // on the rails.
    p.Pair(vec3(half * 0.6f, roofTop + 0.05f, roofMid), vec3(0.06f, 0.06f, s.roofFront - s.roofRear), s.trim);
    p.Box(vec3(0.0f, roofTop + 0.1f, s.roofFront - 0.1f), vec3(1.3f * half, 0.05f, 0.06f), s.trim);
    p.Box(vec3(0.0f, roofTop + 0.1f, s.roofRear + 0.1f), vec3(1.3f * half, 0.05f, 0.06f), s.trim);
  }
  if (s.sign) p.Box(vec3(0.0f, roofTop + 0.14f, roofMid), vec3(0.75f, 0.26f, 0.3f), s.accent);
  // Two lamps 0.5 wide, centred at 0.28 on either side, leave a gap of 0.06 between the colours.
  if (s.siren) {
    p.Box(vec3(-0.28f, roofTop + 0.08f, roofMid), vec3(0.5f, 0.16f, 0.3f), kSirenRed);
    p.Box(vec3(0.28f, roofTop + 0.08f, roofMid), vec3(0.5f, 0.16f, 0.3f), kSirenBlue);
  }
  if (s.crown) {
    p.Cylinder(vec3(0.0f, roofTop + 0.06f, roofMid), 0.42f, 0.12f, s.accent, vec3(0.0f));
    // Five points, 72 degrees apart, on a circle of 0.32 inside the 0.42 ring. The turn of -a
    // about y points each box's x side outward along its radius; with +a they would sit askew.
    for (int i = 0; i < 5; ++i) {
      const float a = 6.2832f * static_cast<float>(i) / 5.0f;
      p.Box(vec3(0.32f * std::cos(a), roofTop + 0.26f, roofMid + 0.32f * std::sin(a)), vec3(0.12f, 0.3f, 0.12f), s.accent,
            vec3(0.0f, -a * 57.2958f, 0.0f));
    }
  }
}

// --- reading the data ---

struct Reader {
  // Both members only refer to the caller's data, so a Reader must not outlive the call that made
  // it.
  const json& record;
  std::string_view model;

  void Fault(const char* field, const char* problem) const {
    engine::Log::Error("car model \"" + std::string(model) + "\": field \"" + field + "\": " + problem);
  }
  // A missing field is normal and keeps the default silently; a field of the wrong kind is logged
  // and keeps it too.
  void Float(const char* field, float& out) const {
    auto it = record.find(field);
    if (it == record.end()) return;
    // The type is tested first because get<double>() throws on a value that is not a number.
    if (!it->is_number() || !std::isfinite(it->get<double>())) return Fault(field, "expected a number");
    out = it->get<float>();
  }
  void Bool(const char* field, bool& out) const {
    auto it = record.find(field);
    if (it == record.end()) return;
    // Numbers are refused as well: 0 or 1 does not count as a flag.
    if (!it->is_boolean()) return Fault(field, "expected true or false");
    out = it->get<bool>();
  }
  void Colour(const char* field, vec4& out) const {
    auto it = record.find(field);
    if (it == record.end()) return;
    // Parsed into a local, so a colour that fails halfway cannot disturb the default.
    vec4 c;
    if (!engine::ParseColour(*it, c)) return Fault(field, "expected a colour");
    out = c;
  }
};

}  // namespace

CarStyle ParseCarStyle(const json& record, std::string_view name) {
  CarStyle s;
  // The caller still gets a usable style, so a broken record yields the default car, not a missing
  // mesh.
  if (!record.is_object()) {
    engine::Log::Error("car model \"" + std::string(name) + "\": expected an object");
    return s;
  }
  const Reader r{record, name};
  r.Float("length", s.length);
  r.Float("width", s.width);
  r.Float("clearance", s.clearance);
  r.Float("noseHeight", s.noseHeight);
  r.Float("hoodHeight", s.hoodHeight);
  r.Float("deckHeight", s.deckHeight);
  r.Float("tailHeight", s.tailHeight);
  r.Float("nose", s.nose);
  r.Float("tail", s.tail);
  r.Float("cabinRear", s.cabinRear);
  r.Float("cabinFront", s.cabinFront);
  r.Float("roofRear", s.roofRear);
  r.Float("roofFront", s.roofFront);
  r.Float("cabinHeight", s.cabinHeight);
  r.Float("cabinInset", s.cabinInset);
  r.Float("wheelRadius", s.wheelRadius);
  r.Float("wheelWidth", s.wheelWidth);
  r.Float("wheelBase", s.wheelBase);
  r.Bool("spoiler", s.spoiler);
  r.Bool("stripes", s.stripes);
  r.Bool("scoop", s.scoop);
  r.Bool("bed", s.bed);
  r.Bool("bars", s.bars);
  r.Bool("sign", s.sign);
  r.Bool("siren", s.siren);
  r.Bool("crown", s.crown);
  r.Colour("paint", s.paint);
  r.Colour("accent", s.accent);
  r.Colour("roofColour", s.roofColour);
  r.Colour("glass", s.glass);
  r.Colour("trim", s.trim);
  if (auto it = record.find("roof"); it != record.end()) {
    // Comparing json with a string is false for other types, so a number or null here ends in the
    // fault branch without throwing.
    if (*it == "hard") {
      s.roof = CarRoof::Hard;
    } else if (*it == "glass") {
      s.roof = CarRoof::Glass;
    } else if (*it == "open") {
      s.roof = CarRoof::Open;
    } else {
      r.Fault("roof", "expected \"hard\", \"glass\" or \"open\"");
    }
  }
  // A car too small or too flat to build keeps the default body.
  const CarStyle d;
  // Tests the merged values, not just those in the record: a record giving only clearance 1.0
  // fails against the default hoodHeight of 0.95. The message goes under "length" whichever
  // condition failed.
  if (!(s.length >= 1.0f && s.width >= 0.8f && s.clearance > 0.0f && s.hoodHeight > s.clearance &&
        s.deckHeight > s.clearance && s.wheelRadius > 0.05f)) {
    r.Fault("length", "the body's proportions cannot be built; the default body is used");
    // Saved before the reset so the car stays recognisable by its colours. Everything else returns
    // to the default, including the roof kind and the extras that parsed well.
    const vec4 paint = s.paint, accent = s.accent, glass = s.glass, trim = s.trim, roof = s.roofColour;
    s = d;
    s.paint = paint, s.accent = accent, s.glass = glass, s.trim = trim, s.roofColour = roof;
  }
  return s;
}

engine::Mesh BuildCarMesh(const CarStyle& s) {
  engine::Mesh mesh;
  Parts p{mesh, {}};
  const float half = s.width * 0.5f;
  const float front = s.length * 0.5f, rear = -s.length * 0.5f;
  // The side outline as (z, y), going from the lower rear corner forward and back over the top. It
  // must stay convex, since both the end fans of Hull and the hiding test rely on that.
  const std::array<vec2, 6> body{vec2(rear, s.clearance),
                                 vec2(front, s.clearance),
                                 vec2(front, s.noseHeight),
                                 vec2(front - s.nose, s.hoodHeight),
                                 vec2(rear + s.tail, s.deckHeight),
                                 vec2(rear, s.tailHeight)};
  p.Hull(body, half, half - 0.06f, s.paint);
  // A dark underside between the wheels, so the car never looks as if it floats.
  p.Box(vec3(0.0f, s.clearance * 0.5f + 0.04f, 0.0f), vec3(2.0f * half - 0.3f, s.clearance, s.length - 0.8f), s.trim);
  Cabin(s, p, half);
  Extras(s, p, half);
  // Puts the wheel's outer face 0.06 outside the body: by default the centre is at 0.95 and the
  // face at 0.95 + 0.16 = 1.11.
  const float wx = half - s.wheelWidth * 0.5f + 0.06f;
  // Only a wheel's outer side shows: its inner one faces the body.
  for (float z : {s.wheelBase * 0.5f, -s.wheelBase * 0.5f}) {
    for (float x : {wx, -wx}) {
      // Appended directly and not through Solid, so wheels hide nothing. The centre is one radius
      // up, which sets the tyre on the ground at y = 0.
      mesh.Append(m::Wheel(s.wheelRadius, s.wheelWidth, kWheelSides, m::kTyre, m::kHub, x > 0.0f ? 1 : -1),
                  At(vec3(x, s.wheelRadius, z)));
    }
  }
  p.Done();
  return mesh;
}

std::string CarMeshName(std::string_view model) { return "CarSkin/" + std::string(model); }

int RegisterCarModels() {
  // The initialiser runs once and its result is kept, a failure included: after a failed load
  // later calls return 0 without trying again.
  static const int registered = [] {
    const json* data = engine::Resources::LoadTemplate(kCarModelsResource);
    if (!data || !data->is_object()) {
      engine::Log::Error("car models: " + std::string(kCarModelsResource) + " is missing or not an object; cars have no models");
      return 0;
    }
    int n = 0;
    for (const auto& [name, record] : data->items()) {
      // Faulty records are registered too, with defaults filled in, so n counts the records of the
      // data.
      engine::MeshLibrary::Register(CarMeshName(name), std::make_shared<const engine::Mesh>(BuildCarMesh(ParseCarStyle(record, name))));
      ++n;
    }
    return n;
  }();
  return registered;
}

}  // namespace lapyard
