/*
 * Takes one saboteur from None through Move, Wait and Destory, one Update per frame. Move places
 * it on the path by elapsed time, Wait counts up to the tuned countdown, and Destory counts the
 * damage down until ClearData returns to None. A run is started from outside, by setting Move; a
 * damage time found in the save starts the object directly in Destory.
 */
#include "boosters/SaboteurInfo.h"

#include <cmath>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/tuning/JsonMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePathComponent.h"

namespace lapyard {

std::string_view SaboteurStateName(SaboteurState state) {
  switch (state) {
    case SaboteurState::None:
      return "None";
    case SaboteurState::Move:
      return "Move";
    case SaboteurState::Wait:
      return "Wait";
    case SaboteurState::Destory:
      return "Destory";
  }
  return "None";
}

SaboteurInfo::SaboteurInfo(engine::SplinePathComponent* path) : pathCreator(path) {
  if (path) pathGO_ = path->gameObject().Ref();
  else engine::Log::Error("pathCreator is null!");
  float stored = LocalSave::GetFloat(SABOTEUR_DESTORY_TIME, 0.0f);
  // An infinite time would never run out and a NaN has no whole second, so both become 0, in
  // memory and in the save.
  if (!std::isfinite(stored) || stored < 0) {
    engine::Log::Warning("SaboteurInfo: the stored damage time is not a time left; the road is whole");
    stored = 0;
    LocalSave::SetFloat(SABOTEUR_DESTORY_TIME, 0.0f);
  }
  destoryTime = stored;
  storedSecond_ = static_cast<long long>(std::ceil(stored));
  saboteurState = destoryTime > 0 ? SaboteurState::Destory : SaboteurState::None;
}

bool SaboteurInfo::HasPath() const { return pathCreator && pathGO_.get(); }

void SaboteurInfo::SetDestoryTime(float value) {
  destoryTime = value > 0 ? value : 0;
  const long long second = static_cast<long long>(std::ceil(destoryTime));
  // From 5.2 to 5.1 the ceiling stays 6 and nothing is written; from 5.01 to 4.99 it drops to 5
  // and the value is stored.
  if (second != storedSecond_) Store();
}

void SaboteurInfo::Store() {
  storedSecond_ = static_cast<long long>(std::ceil(destoryTime));
  LocalSave::SetFloat(SABOTEUR_DESTORY_TIME, destoryTime);
}

void SaboteurInfo::Update(float dt) {
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  if (saboteurState == SaboteurState::Move && HasPath()) {
    moveTime += dt;
    // A move time of 0 or less gives t = 1, which ends the run in its first frame instead of
    // dividing by zero.
    const float t = tuning.saboteur_movetime > 0 ? moveTime / tuning.saboteur_movetime : 1.0f;
    const engine::PathPose pose = pathCreator->Sample(t, engine::EndOfPath::Stop);
    saboteurData.position = pose.position;
    saboteurData.rotation = pose.rotation;
    if (t >= 1.0f) {
      saboteurState = SaboteurState::Wait;
      waitTime = 0;
    }
  }
  if (saboteurState == SaboteurState::Wait && HasPath()) {
    if (waitTime < tuning.saboteur_countdown) {
      waitTime += dt;
      Send::SendMsg(SendType::SaboteurWaitDestoryTimeChange);
    } else {
      saboteurState = SaboteurState::Destory;
      SetDestoryTime(tuning.saboteur_slowtime);
      Send::SendMsg(SendType::SaboteurDestorySuccess);
      Send::SendMsg(SendType::HideSaboteur);
    }
  }
  // The damage runs out with or without a path: a road restored damaged must heal.
  if (saboteurState == SaboteurState::Destory) {
    // The frame that brings the time to 0 stays in Destory; the next one takes the else branch and
    // clears.
    if (destoryTime > 0) SetDestoryTime(destoryTime - dt);
    else ClearData();
  }
}

void SaboteurInfo::ClearData() {
  saboteurState = SaboteurState::None;
  destoryTime = 0;
  Store();
  moveTime = 0;
  waitTime = 0;
  Send::SendMsg(SendType::ClearSaboteur);
}

}  // namespace lapyard
