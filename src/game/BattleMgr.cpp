#include "game/BattleMgr.h"

#include <string>

#include "core/settings/SoundMgr.h"
#include "game/DeviceRules.h"
#include "game/LifecycleTrace.h"
#include "game/ManagerTable.h"
#include "engine/backend/Device.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "scene/MainCamera.h"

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
  for (const ManagerRow* row : BattleOrder()) {
    TraceLifecycle("StartBattle " + std::string(row->name));
    row->startBattle();
  }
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
