#pragma once
// Paths in JSON. One path is an object
//
//   { "closed": true,                      optional, default false
//     "points": [[x, y, z], ...],          anchors at 3k, control points between them
//     "drifts": [[kind, value], ...],      optional, one pair per anchor, missing ones (0, 0)
//     "name": "lap", "length": 312.5 }     optional, for people; the length is recomputed
//
// The shipped path content (data/paths/world{0..7}.json, written by tools/pathgen) groups
// such objects by road level:
//
//   { "format": 1, "world": 0,
//     "roads": [ { "road": 1, "lap": [path, ...], "enter": [path], "outer": [path] },
//                { "road": 2, ... }, { "road": 3, ... } ] }
//
// so "/roads/1/lap/0" points at the first lap path of road level 2. Points are in world
// units with y up; tools/pathgen/README.md explains the layout they are built around.
//
// Loading never throws and never fails the caller: a fault logs one error line naming the
// place and the field, and gives the empty path (or, for a bad anchor pair, (0, 0)).

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/spline/SplinePath.h"

namespace engine {

// where names the path in error lines, e.g. "paths/world0 /roads/0/lap/0".
SplinePath SplinePathFromJson(const nlohmann::json& json, std::string_view where);
nlohmann::json SplinePathToJson(const SplinePath& path);

// The path at the JSON pointer inside the resource file (Resources::LoadTemplate naming,
// "paths/world0"); an empty pointer means the whole file is one path.
SplinePath LoadSplinePath(std::string_view file, std::string_view pointer);

}  // namespace engine
