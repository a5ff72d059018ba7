#include "station/HumanInfo.h"

#include "core/bus/Send.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePathComponent.h"
#include "station/HumanMgr.h"

namespace lapyard {

void HumanInfo::SetData(int world, const HumanPath* path, HumanState s, bool /*isEnter*/, float init) {
  movePath = path;
  pathObject_ = path ? path->gameObject().Ref() : engine::ObjectRef{};
  worldID = world;
  initIndex = init;
  if (!path) return;
  m_moveTime = 0;
  state = s;
  // The look is drawn at every walk so that a seeded run keeps its random sequence, but only
  // a customer arriving takes it: one walking out is the same person who came in.
  const int drawn = engine::Random::Global().Range(0, SKIN_COUNT);
  if (s != HumanState::Outer || SkinID < 0 || SkinID >= SKIN_COUNT) SkinID = drawn;
}

void HumanInfo::SetTargetTime(float v) {
  m_targetTime = v;
  // -1 means no head start. With initIndex 2 and a target of 24 the walk begins at 24 x 0.8 =
  // 19.2.
  if (initIndex != -1) {
    m_moveTime = v * (1 - 0.1f * initIndex);
    initIndex = -1;
  }
}

void HumanInfo::Update(float dt) {
  const HumanPath* path = CurPath();
  if (!path || (state != HumanState::Enter && state != HumanState::Outer)) {
    IsStopMove = true;
    return;
  }
  HumanMgr& mgr = HumanMgr::Instance();
  if (m_targetTime > m_moveTime) {
    m_moveTime += dt * mgr.HumanSpeed;
    IsStopMove = false;
  } else {
    IsStopMove = true;
  }
  const float t = m_moveTime / MOVE_END_TIME;
  const engine::PathPose pose = path->Sample(t, endOfPathInstruction);
  HumanPosition = pose.position;
  HumanRotation = pose.rotation;
  if (t < 1) return;
  if (state == HumanState::Outer) {
    ++mgr.servedCount_;
    ClearData();
    return;
  }
  // At the door: in only when there is room and no car is pulling out; else wait here and
  // try again next frame.
  if (!mgr.HasRoomInside(worldID) || !mgr.NoCarPullingOut(worldID)) return;
  state = HumanState::WaitDrive;
  mgr.AddOuterHuman(worldID, this);
  Send::SendMsg(SendType::WaitingInfoChange);
}

void HumanInfo::ClearData() {
  movePath = nullptr;
  pathObject_ = engine::ObjectRef{};
  state = HumanState::None;
  IsStopMove = true;
  Send::SendMsg(SendType::RemoveHumanInfo, worldID, this);
  HumanMgr::Instance().ReleaseHumanInfo(this);
  // This comes last: ReleaseHumanInfo finds the world's lists through worldID.
  worldID = -1;
}

}  // namespace lapyard
