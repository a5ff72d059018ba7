// Every shipped path set, loaded as the game loads it, against the rules that the cars'
// anchor test and the station layout put on it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/spline/SplinePathJson.h"

using engine::AnchorPair;
using engine::EndOfPath;
using engine::SplinePath;

namespace {

// The station the circuits are built around (world positions on the ground) and the lot's
// spaces, four rows of six with row 0 in front; cars park facing +z.
const glm::vec2 kEarnText{81.5f, -9.7f};    // under the floating earnings text
const glm::vec2 kQueueHead{98.27f, 27.54f}; // under the boarding tip
glm::vec2 Space(int i) { return {116.0f - 4.0f * static_cast<float>(i % 6), -35.5f - 8.0f * static_cast<float>(i / 6)}; }

// The car's anchor test and speeds.
constexpr float kProbeRadius = 2.0f;
constexpr float kCheckEvery = 0.025f;  // seconds of frame time
constexpr float kLapTime = 15.0f;
constexpr float kWorldTopSpeed = 7.5f;  // Speed 2.5 x speed bonus 2 x tap boost 1.5
constexpr float kBoost = 1.5f;          // a speed-up zone, a speed cube
constexpr float kSuperCubeTime = 2.0f;
constexpr float kMaxLapLength = 600.0f;
constexpr int kReward = 101, kCube = 102, kZone = 104;

glm::vec2 Ground(const glm::vec3& p) { return {p.x, p.z}; }

float SegmentDistance(glm::vec2 q, glm::vec2 a, glm::vec2 b) {
  glm::vec2 d = b - a;
  float dd = glm::dot(d, d);
  float f = dd > 0.0f ? std::clamp(glm::dot(q - a, d) / dd, 0.0f, 1.0f) : 0.0f;
  return glm::distance(q, a + f * d);
}

// Where the car looks for anchor i: the stored point after it on a closed path (its outgoing
// handle on an open one), as stored.
glm::vec2 Probe(const SplinePath& path, int i) {
  int k = path.closed() ? 3 * (i + 1) : 3 * (i + 1) - 2;
  return Ground(path.points()[static_cast<size_t>(std::clamp(k, 0, path.PointCount() - 1))]);
}

// The path sampled every few hundredths of a unit.
struct Dense {
  std::vector<glm::vec2> pos;
  std::vector<float> arc;
  float length = 0;
  explicit Dense(const SplinePath& path) {
    length = path.Length();
    int n = std::max(2, static_cast<int>(length / 0.05f));
    for (int i = 0; i <= n; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(n);
      pos.push_back(Ground(path.PositionAt(t, EndOfPath::Stop)));
      arc.push_back(t * length);
    }
  }
  // The stretches of the path within the probe radius of q, as [from, to] arc lengths.
  std::vector<std::pair<float, float>> Windows(glm::vec2 q) const {
    std::vector<std::pair<float, float>> out;
    bool inside = false;
    for (size_t i = 0; i < pos.size(); ++i) {
      bool near = glm::distance(pos[i], q) <= kProbeRadius;
      if (near && !inside) out.push_back({arc[i], arc[i]});
      if (near) out.back().second = arc[i];
      inside = near;
    }
    return out;
  }
};

// One lap the way a car drives it: frame by frame at the given world speed, faster by the
// zones and the cubes it meets (with the super refit), testing the stretch it moved since
// its last check. Returns the anchors in the order they were reported.
std::vector<int> DriveLap(const SplinePath& path, float speed, float dt, float phase) {
  std::vector<int> fired;
  int last = -1;
  float t = 0, zone = 1, cube = 0, sinceCheck = phase;
  glm::vec2 previous = Ground(path.PositionAt(0, EndOfPath::Stop));
  for (int frame = 0; frame < 100000; ++frame) {
    float v = speed * zone * (cube > 0 ? kBoost : 1.0f);
    t += dt * v / kLapTime;
    glm::vec2 now = Ground(path.PositionAt(t, EndOfPath::Stop));
    sinceCheck += dt;
    if (sinceCheck >= kCheckEvery) {
      sinceCheck = 0;
      for (int i = 0; i < path.AnchorCount(); ++i) {
        if (i == last || SegmentDistance(Probe(path, i), previous, now) > kProbeRadius) continue;
        fired.push_back(last = i);
        AnchorPair d = path.AnchorData(i);
        zone = d.kind == kZone ? kBoost : 1.0f;
        if (d.kind == kCube) cube += kSuperCubeTime;
        break;
      }
      previous = now;
    }
    if (t >= 1.0f) break;
    if (cube >= 0) cube -= dt * speed * zone * (cube > 0 ? kBoost : 1.0f);
  }
  return fired;
}

// The top level of the SpeedUp refit, from the shipped refit table.
int SpeedUpTopLevel() {
  auto text = engine::Resources::LoadText("refdata/refit");
  if (!text) return -1;
  std::istringstream in(*text);
  std::string line;
  std::vector<std::string> header;
  for (int row = 0; std::getline(in, line); ++row) {
    std::vector<std::string> cells;
    std::stringstream cellsIn(line);
    for (std::string c; std::getline(cellsIn, c, '\t');) cells.push_back(c);
    if (row == 1) header = cells;
    if (row < 2) continue;
    auto col = [&](const char* name) {
      auto it = std::find(header.begin(), header.end(), name);
      return it == header.end() ? std::string() : cells.at(static_cast<size_t>(it - header.begin()));
    };
    if (col("RefitType") == "SpeedUp") {
      std::string max = col("MaxLevel");
      int level = -1;
      std::from_chars(max.data(), max.data() + max.size(), level);
      return level;
    }
  }
  return -1;
}

void CheckLap(const SplinePath& lap, int road, size_t index, int cubeTop) {
  ASSERT_TRUE(lap.closed());
  ASSERT_GE(lap.AnchorCount(), 4);
  const int n = lap.AnchorCount();
  Dense dense(lap);

  // Data the car reads; boosts only where the lap choice hands them to refitted worlds.
  int rewards = 0, boosts = 0, rewardAnchor = -1;
  for (int i = 0; i < n; ++i) {
    AnchorPair d = lap.AnchorData(i);
    int kind = static_cast<int>(d.kind);
    EXPECT_EQ(static_cast<float>(kind), d.kind) << "anchor " << i;
    EXPECT_TRUE(std::abs(kind) <= 2 || kind == kReward || kind == kCube || kind == kZone)
        << "anchor " << i << " kind " << kind;
    if (kind == kReward) ++rewards, rewardAnchor = i;
    if (kind == kCube || kind == kZone) ++boosts;
    if (kind == kCube) {
      EXPECT_GE(d.value, 3.0f) << "anchor " << i;
      EXPECT_LE(d.value, static_cast<float>(cubeTop)) << "anchor " << i << ": a cube no refit level reaches";
    }
  }
  if (road == 1 || index == 0) {
    EXPECT_EQ(boosts, 0) << "boosts on a lap driven without the SpeedUp refit";
  } else {
    EXPECT_GT(boosts, 0) << "a variant without speed cubes or zones";
  }
  EXPECT_EQ(rewards, 1);
  EXPECT_NE(rewardAnchor, n - 1) << "the reward on the last anchor";
  // The last anchor's probe is the handle into point 0, off the curve.
  EXPECT_EQ(lap.AnchorData(n - 1), (AnchorPair{0, 0}));

  // Joining: point 0 in front of the lot, leaving along +z, and reached by a short straight
  // drive from every space that does not cross the lap.
  const glm::vec2 join = Ground(lap.FirstPoint());
  EXPECT_GT(join.y, Space(0).y + 8.0f) << "the lap starts inside the lot";
  EXPECT_TRUE(join.x >= Space(5).x && join.x <= Space(0).x) << "the lap starts beside the lot";
  glm::vec3 leave = lap.DirectionAt(0, EndOfPath::Stop);
  EXPECT_GT(leave.z, 0.9998f) << "leaving at " << leave.x << ", " << leave.z;
  for (int s = 0; s < 24; ++s) {
    float closest = 1e9f;
    for (size_t i = 0; i < dense.pos.size(); ++i) {
      if (dense.arc[i] > 6.0f && dense.arc[i] < dense.length - 6.0f) {
        closest = std::min(closest, SegmentDistance(dense.pos[i], Space(s), join));
      }
    }
    EXPECT_GT(closest, 4.0f) << "the drive from space " << s << " to the lap crosses it";
    EXPECT_LT(glm::distance(Space(s), join), 45.0f) << "a long drive from space " << s;
  }

  // Probes apart, each met in one stretch, and a car at any speed reports every anchor once,
  // in order, with the reward in time before the lap ends.
  EXPECT_LE(dense.length, kMaxLapLength);
  const float step = dense.length / kLapTime * kWorldTopSpeed * 0.034f;
  std::vector<std::pair<float, float>> met;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      EXPECT_GT(glm::distance(Probe(lap, i), Probe(lap, j)), 2 * kProbeRadius) << "probes " << i << ", " << j;
    }
    auto windows = dense.Windows(Probe(lap, i));
    if (i < n - 1) {
      EXPECT_EQ(windows.size(), 1u) << "the path meets the probe of anchor " << i << " " << windows.size() << " times";
      if (!windows.empty()) met.push_back(windows[0]);
    } else {
      EXPECT_LE(windows.size(), 1u) << "the path meets the last probe " << windows.size() << " times";
    }
    if (i == rewardAnchor && !windows.empty()) {
      EXPECT_LT(windows[0].second, dense.length - step) << "the reward is met in the last check before the end";
      EXPECT_LT(glm::distance(Probe(lap, i), kEarnText), 3.0f) << "the reward is away from the earnings text";
    }
  }
  std::sort(met.begin(), met.end());
  for (size_t k = 1; k < met.size(); ++k) {
    EXPECT_GE(met[k].first - met[k - 1].second, step) << "two probes within one check at top speed";
  }
  std::vector<int> everyAnchor;
  for (int i = 0; i < n - 1; ++i) everyAnchor.push_back(i);
  for (float speed : {1.0f, 2.5f, kWorldTopSpeed}) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
      std::vector<int> fired = DriveLap(lap, speed, dt, 0.0f);
      // The last anchor's probe lies at the very end; it may or may not come before parking.
      if (fired.size() == static_cast<size_t>(n) && fired.back() == n - 1) fired.pop_back();
      EXPECT_EQ(fired, everyAnchor) << "speed " << speed << " at " << 1.0f / dt << " frames a second";
    }
  }
}

void CheckWalk(const SplinePath& walk, bool enter, const std::vector<Dense>& laps) {
  ASSERT_FALSE(walk.empty());
  EXPECT_FALSE(walk.closed());
  glm::vec2 head = Ground(enter ? walk.points().back() : walk.FirstPoint());
  EXPECT_LT(glm::distance(head, kQueueHead), 0.5f) << "the walk misses the queue head";
  // The queue stands on the last half of the enter path, one customer every 1/50 of it.
  EXPECT_GE(walk.Length(), 50.0f);
  EXPECT_LE(walk.Length(), 150.0f);
  Dense dense(walk);
  float closest = 1e9f;
  for (const Dense& lap : laps) {
    for (size_t i = 0; i < dense.pos.size(); i += 10) {
      for (size_t j = 0; j < lap.pos.size(); j += 10) closest = std::min(closest, glm::distance(dense.pos[i], lap.pos[j]));
    }
  }
  EXPECT_GT(closest, 5.0f) << "customers would walk over a lap";
}

}  // namespace

TEST(PathContent, EveryShippedPathSetKeepsTheAuthoringRules) {
  engine::Resources::SetRoot({});
  const int cubeTop = SpeedUpTopLevel();
  ASSERT_GE(cubeTop, 3) << "the SpeedUp refit must reach the level the speed cubes ask for";
  int sets = 0;
  for (int world = 0; world < 8; ++world) {
    const std::string file = "paths/world" + std::to_string(world);
    const nlohmann::json* doc = engine::Resources::LoadTemplate(file);
    ASSERT_NE(doc, nullptr) << file;
    ASSERT_EQ(doc->value("world", -1), world) << file;
    const auto& roads = doc->at("roads");
    ASSERT_EQ(roads.size(), 3u) << file;
    for (int road = 1; road <= 3; ++road) {
      SCOPED_TRACE(file + " road " + std::to_string(road));
      const auto& set = roads[static_cast<size_t>(road - 1)];
      ASSERT_EQ(set.value("road", 0), road);
      const std::string at = "/roads/" + std::to_string(road - 1) + "/";
      const size_t lapCount = set.at("lap").size();
      EXPECT_GE(lapCount, road == 1 ? 1u : 2u) << "the plain lap first, then its variants";
      EXPECT_EQ(set.at("enter").size(), 1u);
      EXPECT_EQ(set.at("outer").size(), 1u);

      engine::LogCapture log;
      std::vector<Dense> laps;
      for (size_t k = 0; k < lapCount; ++k) {
        SCOPED_TRACE("lap " + std::to_string(k));
        SplinePath lap = engine::LoadSplinePath(file, at + "lap/" + std::to_string(k));
        CheckLap(lap, road, k, cubeTop);
        laps.emplace_back(lap);
      }
      CheckWalk(engine::LoadSplinePath(file, at + "enter/0"), true, laps);
      CheckWalk(engine::LoadSplinePath(file, at + "outer/0"), false, laps);
      EXPECT_TRUE(log.Lines().empty()) << "loading logged: " << (log.Lines().empty() ? "" : log.Lines()[0].text);
      ++sets;
    }
  }
  EXPECT_EQ(sets, 24);
}
