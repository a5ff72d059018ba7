#include "core/startup/BattleMgr.h"

#include "core/settings/SoundMgr.h"
#include "core/startup/DeviceRules.h"
#include "core/startup/LifecycleTrace.h"
#include "core/time/TimeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/backend/Device.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "scene/MainCamera.h"
#include "station/HumanMgr.h"
#include "station/TrafficLightMgr.h"

namespace lapyard {

void BattleMgr::Init() {
  const engine::Backend* device = engine::Device::Current();
  const float aspect = device ? device->ScreenAspect() : 720.0f / 1280.0f;
  deviceType = deviceOverride ? *deviceOverride : ClassifyDevice(aspect);
  engine::Log::Info(std::string("device class: ") + DeviceTypeName(deviceType));
  CameraAdapt* camera = CreateMainCamera();
  cameraAdapt_ = camera->gameObject().Ref();
  camera->Init();
  camera->OnOpen();
}

void BattleMgr::StartBattle() {
  // Fixed order: WorldMgr, PlayerMgr, BonusMgr, OfflineMgr, TrafficLightMgr, TimeMgr,
  // HumanMgr, NoticeMgr, then the camera adaptation; each joins at its place when it is built.
  TraceLifecycle("StartBattle WorldMgr");
  WorldMgr::Instance().StartBattle();
  TraceLifecycle("StartBattle TrafficLightMgr");
  TrafficLightMgr::Instance().StartBattle();
  TraceLifecycle("StartBattle TimeMgr");
  TimeMgr::Instance().StartBattle();
  TraceLifecycle("StartBattle HumanMgr");
  HumanMgr::Instance().StartBattle();
  state = BattleState::Game;
  TraceLifecycle("BattleState Game");
  // Started whatever the sound switch says: switched off, it plays at volume 0 and is heard
  // as soon as the switch goes on.
  SoundMgr::Instance().PlayMusic("BGM");
  // Then the banner advertisement, once the ads facade exists.
  if (engine::GameObject* go = cameraAdapt_.get()) {
    if (CameraAdapt* camera = go->GetComponent<CameraAdapt>()) camera->StartBattle();
  }
}

}  // namespace lapyard
