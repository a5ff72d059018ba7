#pragma once
// The path set of one world and road level: its lap paths (on road levels 2 and 3 the plain
// lap first, then the variants with speed cubes and zones), the enter path customers walk
// in on and the outer path they leave by. Each path sits on a child object at the identity
// placement, so sampled positions and stored points are world positions.
//
// Template entry: { "type": "PathItemView", "file": "paths/world0", "road": 2 } fills the
// lists from that road level of the content file (data/paths/, one child per path, named
// after it).

#include <string>
#include <string_view>
#include <vector>

#include "economy/EconomyTypes.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplinePathComponent.h"

namespace lapyard {

class PathItemView : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PathItemView";

  // The road level - 1; set by the path manager from the child's position.
  int RoadID = 0;
  // Filled from the content file when the view wakes, or directly by whoever builds one.
  std::vector<engine::SplinePathComponent*> carPathList;
  std::vector<engine::SplinePathComponent*> enterPathList;
  std::vector<engine::SplinePathComponent*> outerPathList;

  const std::vector<engine::SplinePathComponent*>& CarPathList() const { return carPathList; }
  const std::vector<engine::SplinePathComponent*>& EnterPathList() const { return enterPathList; }
  const std::vector<engine::SplinePathComponent*>& OuterPathList() const { return outerPathList; }

  // One lap path drawn at random. On road level 1, and whenever world 1 is the current
  // world, from all laps; on road levels 2 and 3 the plain lap until the world's SpeedUp
  // refit reaches level 3, then only the variants. Null (logged) without laps.
  engine::SplinePathComponent* GetCarPath(WorldId worldID) const;

  // Makes the template type "PathItemView"; safe to call more than once.
  static void Register();

  std::string file;  // content file, "paths/world0"
  int road = 0;      // road level in it, 1..3

 protected:
  void Awake() override;

 private:
  void Fill();
};

}  // namespace lapyard
