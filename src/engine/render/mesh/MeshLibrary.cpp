/*
 * Turns JSON descriptions of shapes into meshes and keeps the results for sharing. A description
 * is either a single shape or a list of parts, which may themselves hold parts; Build walks that
 * tree, multiplying placements on the way down, and appends every usable shape to one output mesh
 * that BuildMesh commits at the end. Load looks a name up among the kept meshes first, then among
 * the templates under Meshes/, and passes what it finds to FromDescription, so a named template
 * and an identical inline description share one mesh.
 */
#include "engine/render/mesh/MeshLibrary.h"

#include <map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/Extrude.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Typed access to one JSON object. An absent optional field quietly gives the fallback; a field of
// the wrong type also logs and clears `ok`, yet reading goes on, so one pass reports several bad
// fields. `ok` is never set back to true. The object and the context text are only referred to and
// must outlive the reader.
struct Reader {
  const json& d;
  std::string_view context;
  bool ok = true;

  void Fault(std::string_view field, std::string_view problem) {
    Log::Error("mesh \"" + std::string(context) + "\": field \"" + std::string(field) + "\": " + std::string(problem));
    ok = false;
  }
  // Null only when the field is absent. An explicit JSON null is found, so the typed readers treat
  // it as a wrong type.
  const json* Get(const char* field) const {
    auto it = d.find(field);
    return it == d.end() ? nullptr : &*it;
  }
  float Float(const char* field, float fallback) {
    const json* v = Get(field);
    if (!v) return fallback;
    if (!v->is_number()) {
      Fault(field, "expected a number");
      return fallback;
    }
    return v->get<float>();
  }
  // Any JSON number is taken and its fraction cut towards zero: 7.9 reads as 7.
  int Int(const char* field, int fallback) {
    const json* v = Get(field);
    if (!v) return fallback;
    if (!v->is_number()) {
      Fault(field, "expected a whole number");
      return fallback;
    }
    return static_cast<int>(v->get<double>());
  }
  bool Bool(const char* field, bool fallback) {
    const json* v = Get(field);
    if (!v) return fallback;
    if (!v->is_boolean()) {
      Fault(field, "expected true or false");
      return fallback;
    }
    return v->get<bool>();
  }
  template <int N>
  glm::vec<N, float> Vec(const char* field, glm::vec<N, float> fallback) {
    const json* v = Get(field);
    if (!v) return fallback;
    glm::vec<N, float> out;
    if (!ReadVec<N>(*v, out)) {
      Fault(field, N == 3 ? "expected [x, y, z]" : "expected [x, y]");
      return fallback;
    }
    return out;
  }
  // Needs exactly N numbers. On false `out` may be partly written, so callers must not use it.
  template <int N>
  static bool ReadVec(const json& v, glm::vec<N, float>& out) {
    if (!v.is_array() || v.size() != N) return false;
    for (int i = 0; i < N; ++i) {
      if (!v[static_cast<size_t>(i)].is_number()) return false;
      out[i] = v[static_cast<size_t>(i)].get<float>();
    }
    return true;
  }
  glm::vec4 Colour(const char* field, glm::vec4 fallback) {
    const json* v = Get(field);
    if (!v) return fallback;
    glm::vec4 c;
    if (!ParseColour(*v, c)) {
      Fault(field, "expected a colour");
      return fallback;
    }
    return c;
  }
  // Unlike the other readers, an absent field is a fault here, and one bad point discards the
  // whole list. An empty list passes without a fault.
  template <int N>
  std::vector<glm::vec<N, float>> Points(const char* field) {
    std::vector<glm::vec<N, float>> out;
    const json* v = Get(field);
    if (!v || !v->is_array()) {
      Fault(field, "expected a list of points");
      return out;
    }
    for (const json& p : *v) {
      glm::vec<N, float> q;
      if (!ReadVec<N>(p, q)) {
        Fault(field, "expected a list of points");
        out.clear();
        return out;
      }
      out.push_back(q);
    }
    return out;
  }
};

// A point is scaled first, then turned, then moved. With scale 2, a yaw of 90 and position [10, 0,
// 0], the point (1, 0, 0) goes to (2, 0, 0), (0, 0, -2) and finally (10, 0, -2).
glm::mat4 Placement(Reader& r) {
  // Already in radians here, despite the variable's name.
  const glm::vec3 degrees = glm::radians(r.Vec<3>("rotation", glm::vec3(0.0f)));
  // Yaw, then pitch, then roll: the order objects use.
  const glm::quat q = glm::angleAxis(degrees.y, glm::vec3(0, 1, 0)) * glm::angleAxis(degrees.x, glm::vec3(1, 0, 0)) *
                      glm::angleAxis(degrees.z, glm::vec3(0, 0, 1));
  glm::mat4 m = glm::translate(glm::mat4(1.0f), r.Vec<3>("position", glm::vec3(0.0f))) * glm::mat4_cast(q);
  return glm::scale(m, r.Vec<3>("scale", glm::vec3(1.0f)));
}

Mesh Shape(Reader& r) {
  const json* shapeField = r.Get("shape");
  if (!shapeField || !shapeField->is_string()) {
    r.Fault("shape", "missing or not a string");
    return Mesh();
  }
  const std::string& shape = shapeField->get_ref<const std::string&>();
  // Read before the shape is chosen, so a malformed colour rejects wheels and roads too, though
  // they take their colours from other fields.
  const glm::vec4 colour = r.Colour("colour", meshes::kWhite);
  if (shape == "box") return meshes::Box(r.Vec<3>("size", glm::vec3(1.0f)), colour);
  if (shape == "roundedBox") {
    return meshes::RoundedBox(r.Vec<3>("size", glm::vec3(1.0f)), r.Float("radius", 0.1f), r.Int("segments", 3), colour);
  }
  if (shape == "cylinder") {
    return meshes::Cylinder(r.Float("radius", 0.5f), r.Float("height", 1.0f), r.Int("segments", 16), colour,
                            r.Bool("capped", true));
  }
  if (shape == "sphere") return meshes::Sphere(r.Float("radius", 0.5f), r.Int("segments", 16), r.Int("rings", 8), colour);
  if (shape == "capsule") {
    return meshes::Capsule(r.Float("radius", 0.3f), r.Float("height", 1.0f), r.Int("segments", 12), r.Int("rings", 4), colour);
  }
  if (shape == "wheel") {
    return meshes::Wheel(r.Float("radius", 0.35f), r.Float("width", 0.25f), r.Int("segments", 16),
                         r.Colour("tyre", meshes::kTyre), r.Colour("hub", meshes::kHub));
  }
  if (shape == "plane") {
    const glm::vec2 size = r.Vec<2>("size", glm::vec2(1.0f));
    // Read as floats and cut to whole numbers; Plane clamps them to 1..512.
    const glm::vec2 div = r.Vec<2>("divisions", glm::vec2(1.0f));
    return meshes::Plane(size.x, size.y, static_cast<int>(div.x), static_cast<int>(div.y), colour);
  }
  if (shape == "road") {
    meshes::RoadStripOptions o;
    // The options' own defaults serve as fallbacks, so they are kept in one place.
    o.width = r.Float("width", o.width);
    o.kerbWidth = r.Float("kerbWidth", o.kerbWidth);
    o.kerbHeight = r.Float("kerbHeight", o.kerbHeight);
    o.stripeLength = r.Float("stripeLength", o.stripeLength);
    o.road = r.Colour("road", o.road);
    o.kerbA = r.Colour("kerbA", o.kerbA);
    o.kerbB = r.Colour("kerbB", o.kerbB);
    o.closed = r.Bool("closed", false);
    const auto points = r.Points<3>("points");
    return meshes::RoadStrip(points, o);
  }
  if (shape == "extrude") {
    meshes::ExtrudeOptions o;
    o.closed = r.Bool("closed", false);
    o.colourAt = [colour](size_t, float) { return colour; };
    const auto profile = r.Points<2>("profile");
    const auto points = r.Points<3>("points");
    return meshes::Extrude(profile, points, o);
  }
  r.Fault("shape", "unknown shape \"" + shape + "\"");
  return Mesh();
}

// Each node gets its own Reader, so a fault in one part leaves its siblings in. When a node has
// both "parts" and "shape", the parts win and the shape is ignored.
void Build(const json& d, std::string_view context, const glm::mat4& parent, Mesh& out) {
  if (!d.is_object()) {
    Log::Error("mesh \"" + std::string(context) + "\": expected an object");
    return;
  }
  Reader r{d, context};
  // The node's own placement applies before its parent's: a part at [1, 0, 0] in a group at [0, 2,
  // 0] with scale 2 lands at (2, 2, 0).
  const glm::mat4 place = parent * Placement(r);
  if (const json* parts = r.Get("parts")) {
    if (!parts->is_array()) {
      r.Fault("parts", "expected a list");
      return;
    }
    for (const json& part : *parts) Build(part, context, place, out);
    return;
  }
  const Mesh shape = Shape(r);
  // A part with a bad field is left out rather than drawn in a size nobody asked for.
  if (r.ok && !shape.vertices.empty()) out.Append(shape, place);
}

struct Library {
  std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> named;
  std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> described;
};
// Built on first use, so it is ready even when called while other static objects are being
// initialised.
Library& Lib() {
  static Library lib;
  return lib;
}

}  // namespace

Mesh BuildMesh(const json& description, std::string_view context) {
  Mesh m;
  Build(description, context, glm::mat4(1.0f), m);
  m.Commit();
  return m;
}

// Replaces an earlier entry of that name, a remembered miss included; holders of the old mesh keep
// it.
void MeshLibrary::Register(std::string name, std::shared_ptr<const Mesh> mesh) { Lib().named[std::move(name)] = std::move(mesh); }

std::shared_ptr<const Mesh> MeshLibrary::Load(std::string_view name) {
  Library& lib = Lib();
  if (auto it = lib.named.find(name); it != lib.named.end()) return it->second;
  std::shared_ptr<const Mesh> mesh;
  const json* d = Resources::IsSafeName(name) ? Resources::LoadTemplate("Meshes/" + std::string(name)) : nullptr;
  if (d) {
    mesh = FromDescription(*d, name);
  } else {
    Log::Error("mesh \"" + std::string(name) + "\" not found");
  }
  // A miss is kept too, so a missing mesh costs one line, not one per object.
  lib.named.emplace(std::string(name), mesh);
  return mesh;
}

std::shared_ptr<const Mesh> MeshLibrary::FromDescription(const json& description, std::string_view context) {
  Library& lib = Lib();
  // Object keys are dumped in sorted order, so field order does not matter, but 1 and 1.0 make
  // different keys. The context is not part of the key, so a repeated faulty description logs its
  // faults once.
  std::string key = description.dump();
  if (auto it = lib.described.find(key); it != lib.described.end()) return it->second;
  auto mesh = std::make_shared<const Mesh>(BuildMesh(description, context));
  lib.described.emplace(std::move(key), mesh);
  return mesh;
}

// Meshes still held elsewhere live on. Registered meshes must be registered again, and names that
// missed are looked for anew.
void MeshLibrary::Clear() {
  Lib().named.clear();
  Lib().described.clear();
}

}  // namespace engine
