/*
 * Reads spline paths from JSON and writes them back. A load by file name finds one JSON value
 * through the resource system and a pointer, then goes through the same reader as inline data. The
 * reader checks a field's type before using it and builds the path only after the points have
 * passed. A fault in the object or its points yields the empty path; a bad flag or anchor pair is
 * logged and replaced by its default.
 */
#include "engine/spline/SplinePathJson.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

void Fault(std::string_view where, std::string_view problem) {
  Log::Error("path " + std::string(where) + ": " + std::string(problem));
}

// The count must match exactly. A failure part way leaves the numbers before it in out, so callers
// must drop or reset the buffer.
bool ReadNumbers(const json& j, float* out, size_t count) {
  if (!j.is_array() || j.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

}  // namespace

SplinePath SplinePathFromJson(const json& j, std::string_view where) {
  if (!j.is_object()) {
    Fault(where, "expected an object with \"points\"");
    return {};
  }
  bool closed = false;
  if (auto c = j.find("closed"); c != j.end()) {
    if (c->is_boolean()) {
      closed = c->get<bool>();
    } else {
      Fault(where, "\"closed\" is not true or false; the path is read as open");
    }
  }
  auto p = j.find("points");
  if (p == j.end() || !p->is_array()) {
    Fault(where, "\"points\" is missing or not a list");
    return {};
  }
  std::vector<glm::vec3> points;
  points.reserve(p->size());
  for (size_t i = 0; i < p->size(); ++i) {
    float xyz[3];
    // One bad point would shift every anchor after it onto a control point, so the
    // whole path is refused rather than patched.
    if (!ReadNumbers((*p)[i], xyz, 3)) {
      Fault(where, "point " + std::to_string(i) + " is not [x, y, z]; the path is left empty");
      return {};
    }
    points.emplace_back(xyz[0], xyz[1], xyz[2]);
  }
  std::vector<AnchorPair> data;
  if (auto d = j.find("drifts"); d != j.end()) {
    if (!d->is_array()) {
      Fault(where, "\"drifts\" is not a list; every anchor reads (0, 0)");
    } else {
      data.reserve(d->size());
      for (size_t i = 0; i < d->size(); ++i) {
        float kv[2] = {0.0f, 0.0f};
        if (!ReadNumbers((*d)[i], kv, 2)) {
          Fault(where, "anchor data " + std::to_string(i) + " is not [kind, value]; it reads (0, 0)");
          // A pair such as [2, "x"] has already put 2 into kv.
          kv[0] = kv[1] = 0.0f;
        }
        // A bad pair still takes its slot, so later pairs stay with their anchors.
        data.push_back({kv[0], kv[1]});
      }
    }
  }
  return SplinePath(std::move(points), closed, std::move(data));
}

json SplinePathToJson(const SplinePath& path) {
  json points = json::array();
  for (const glm::vec3& p : path.points()) points.push_back({p.x, p.y, p.z});
  json drifts = json::array();
  for (const AnchorPair& d : path.anchorData()) drifts.push_back({d.kind, d.value});
  // The outer list becomes an object because its items are pairs that start with a string.
  // SplinePath holds no name, so one in the source is lost on writing.
  return {{"closed", path.closed()}, {"points", std::move(points)}, {"drifts", std::move(drifts)}};
}

SplinePath LoadSplinePath(std::string_view file, std::string_view pointer) {
  std::string where = std::string(file) + (pointer.empty() ? "" : " ") + std::string(pointer);
  const json* doc = Resources::LoadTemplate(file);
  if (!doc) {
    Fault(where, "the file is missing or not JSON");
    return {};
  }
  if (pointer.empty()) return SplinePathFromJson(*doc, where);
  // A pointer without its leading slash, such as "roads/0", throws from the json_pointer
  // constructor; the catch turns that into the empty path.
  try {
    json::json_pointer ptr{std::string(pointer)};
    if (!doc->contains(ptr)) {
      Fault(where, "nothing at that place in the file");
      return {};
    }
    return SplinePathFromJson(doc->at(ptr), where);
  } catch (const json::exception& e) {
    Fault(where, std::string("not a place in the file: ") + e.what());
    return {};
  }
}

}  // namespace engine
