#pragma once
// The station's cars without a game: the shipped tables and scene content, the managers
// initialised in the game's order, laps of our own where a test needs exact anchors, and
// frames stepped in the game's order (managers, routines, tweens).

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Send.h"
#include "core/economy/ProgressFixture.h"
#include "core/base/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePathComponent.h"
#include "engine/tween/Tweens.h"
#include "scene/SceneryBuilder.h"
#include "station/CarMgr.h"
#include "station/ParkMgr.h"
#include "station/PathMgr.h"
#include "station/TrafficLightMgr.h"

namespace lapyard {

// Readable states in test failures.
inline std::ostream& operator<<(std::ostream& out, CarState state) { return out << CarStateName(state); }

}  // namespace lapyard

namespace lapyard::testing {

inline constexpr float kFrame = 1.0f / 64.0f;  // exact in binary: sums of frames carry no rounding

// The managers up to the traffic light; `beforeParks` runs once the cars can be made and
// before the spaces ask for them (set Car levels, buy worlds, lay laps there).
inline void BootStation(const std::function<void()>& beforeParks = {}) {
  // The shipped scene content draws itself.
  engine::RegisterRenderComponents();
  LoadShippedTables();
  BootProgress();
  ObjectPool::Instance().Init();
  PathMgr::Instance().Init();
  CarMgr::Instance().Init();
  if (beforeParks) beforeParks();
  ParkMgr::Instance().Init();
  // The light's template shows the scene's pictures of the lot.
  RegisterLotPictures();
  TrafficLightMgr::Instance().Init();
  TrafficLightMgr::Instance().StartBattle();
}

// The frame running now, or between frames the one to run next: a message posted between
// frames counts as one of the next frame's (as if its manager had posted it).
inline int& FrameNo() {
  static int n = 0;
  return n;
}

// One frame as the game runs it.
inline void Frame(float dt = kFrame) {
  engine::Time().Advance(dt, false);
  WorldMgr::Instance().Update();
  CarMgr::Instance().Update();
  TrafficLightMgr::Instance().Update();
  engine::Routines::Main().Advance(dt, dt);
  engine::Tweens::Main().Advance(dt, dt);
  engine::Scene::Get().EndFrame();
  ++FrameNo();
}

inline void Frames(int n, float dt = kFrame) {
  for (int i = 0; i < n; ++i) Frame(dt);
}

// Frames until the condition holds (true) or the limit passes (false).
inline bool FramesUntil(const std::function<bool()>& done, int limit, float dt = kFrame) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frame(dt);
  }
  return done();
}

// A closed lap of straight edges through the anchors; data[i] is anchor i's pair.
inline engine::SplinePath Polygon(const std::vector<glm::vec3>& anchors, std::vector<engine::AnchorPair> data) {
  std::vector<glm::vec3> points;
  for (size_t i = 0; i < anchors.size(); ++i) {
    const glm::vec3 a = anchors[i];
    const glm::vec3 b = anchors[(i + 1) % anchors.size()];
    points.push_back(a);
    points.push_back(a + (b - a) / 3.0f);
    points.push_back(a + (b - a) * (2.0f / 3.0f));
  }
  return engine::SplinePath(std::move(points), true, std::move(data));
}

// Makes the lap the only one of the world's current road level, and gives it to the cars.
inline engine::SplinePathComponent* UseLap(int world, engine::SplinePath path) {
  engine::GameObject* go = engine::GameObject::Create("TestLap" + std::to_string(world));
  auto* lap = go->AddComponent<engine::SplinePathComponent>(std::move(path));
  if (PathItemView* view = PathMgr::Instance().GetPathItemView(world)) view->carPathList = {lap};
  CarMgr::Instance().ResetCarPath(world);
  return lap;
}

inline std::vector<CarInfo*>& Cars(int world = 0) { return *CarMgr::Instance().GetCarInfoList(world); }
inline ParkInfo& Space(int world, int index) { return *(*ParkMgr::Instance().GetParkList(world))[static_cast<size_t>(index)]; }

// The car standing in (or driving into) a space; null when none.
inline CarInfo* CarIn(int world, int index) { return Space(world, index).carInfo; }

// When each message came: the frame it came in and its first argument when that is an int.
class FrameLog {
 public:
  struct Entry {
    SendType type;
    int frame;
    int world;
  };
  explicit FrameLog(std::initializer_list<SendType> types) {
    for (SendType t : types) Send::RegisterMsg(t, BroadcastCallBack::Function<&FrameLog::On>(this));
  }
  ~FrameLog() { Send::UnregisterReceiver(this); }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  // The frames of one message (of one world, or of any with -1).
  std::vector<int> FramesOf(SendType type, int world = -1) const {
    std::vector<int> out;
    for (const Entry& e : entries) {
      if (e.type == type && (world < 0 || e.world == world)) out.push_back(e.frame);
    }
    return out;
  }
  size_t Count(SendType type, int world = -1) const { return FramesOf(type, world).size(); }

  std::vector<Entry> entries;

 private:
  static void On(void* self, const MsgArgs& a) {
    const int world = a.KindAt(0) == MsgArg::Kind::Int ? a.Int(0) : -1;
    static_cast<FrameLog*>(self)->entries.push_back({a.message(), FrameNo(), world});
  }
};

// Gaps between successive frames.
inline std::vector<int> Gaps(const std::vector<int>& frames) {
  std::vector<int> out;
  for (size_t i = 1; i < frames.size(); ++i) out.push_back(frames[i] - frames[i - 1]);
  return out;
}

// Lines of the log that contain the text.
inline int LogLines(const engine::LogCapture& log, std::string_view text) {
  int n = 0;
  for (const auto& l : log.Lines()) n += l.text.find(text) != std::string::npos;
  return n;
}

inline void SetCarLevel(int world, int level) { CarStat(world).SetDataLevel(level); }
inline void SetSpeedLevel(int world, int level) { BottomDataMgr::Instance().GetDatas(world).speedData->SetDataLevel(level); }

inline int CountState(int world, CarState state) {
  int n = 0;
  for (const CarInfo* c : Cars(world)) n += c->CurCarState() == state;
  return n;
}

}  // namespace lapyard::testing
