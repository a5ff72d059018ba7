#include "core/startup/Launch.h"

#include <string>

#include "boosters/FacilityMgr.h"
#include "boosters/TeachMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefDataMgr.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "core/settings/SoundMgr.h"
#include "core/startup/BattleMgr.h"
#include "core/startup/CoDelegator.h"
#include "core/startup/DeviceRules.h"
#include "core/startup/GameStateMgr.h"
#include "core/startup/LifecycleTrace.h"
#include "core/startup/ObjectPool.h"
#include "core/time/TimeMgr.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/EarnMgr.h"
#include "economy/GradeMgr.h"
#include "economy/RefitMgr.h"
#include "economy/RoadMgr.h"
#include "economy/WorldMgr.h"
#include "engine/backend/Device.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "scene/GameLayers.h"
#include "scene/ParticleMgr.h"
#include "scene/PlaneView.h"
#include "scene/RoadViews.h"
#include "scene/SceneViews.h"
#include "station/BottomDataMgr.h"
#include "station/CarMgr.h"
#include "station/CarViews.h"
#include "station/HumanMgr.h"
#include "station/HumanViews.h"
#include "station/ParkMgr.h"
#include "station/ParkViews.h"
#include "station/PlayerMgr.h"
#include "station/PathMgr.h"
#include "station/TrafficLightMgr.h"
#include "station/WaitingMgr.h"

namespace lapyard {

Launch& BootGame() {
  engine::GameObject* go = engine::GameObject::Create("Launch");
  return *go->AddComponent<Launch>();
}

void Launch::Awake() {
  engine::Log::Info(" Launch Awake Begin......");
  gameObject().GetOrAddComponent<CoDelegator>();
  gameObject().GetOrAddComponent<SoundMgr>();
  // Before any object template names a layer.
  DefineGameLayers();

  // Numbers and dates are written with "." everywhere: the code formats them itself and
  // never through the C locale, so there is no process culture to set.
  engine::Backend* device = engine::Device::Current();
  if (device) {
    device->SetKeepAwake(true);
    const engine::DisplayInfo display = device->Display();
    const int rate = ComputeTargetFrameRate(MaxRate, display.refreshHz);
    device->SetTargetFrameRate(rate);
    engine::Log::Info("targetFrameRate: " + std::to_string(rate));
    device->SetMultiTouch(false);
    const RenderSize size = ComputeRenderResolution(display.width, display.height, minResolutionX);
    if (size.changed) device->SetRenderResolution(size.width, size.height);
  } else {
    engine::Log::Warning("no device set: the start-up skips the device settings");
  }
  gameObject().SetPersistent(true);
}

void Launch::Start() { CoDelegator::Instance().StartRoutine(StartUp(), "StartUp", this); }

engine::Routine Launch::StartUp() {
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  co_await RefDataMgr::Instance().Init();
  JsonMgr::Instance().LoadAtStartup(profileDir, tuningFile);
  InitLogic();
  GameStateMgr::Instance().SwitchState(GameState::Main);
  started_ = true;
}

void Launch::InitLogic() {
  // The fixed order of Init calls; a manager joins at its place when it is built:
  // SettingsMgr, TimeMgr, SkinMgr, BattleMgr, GradeMgr, ObjectPool, ParticleMgr, WorldMgr,
  // EarnMgr, BottomDataMgr, TeachMgr, WaitingMgr, BonusMgr, CurrencyMgr, RoadMgr, RefitMgr,
  // PathMgr, HumanMgr, CarMgr, CarViews, PlayerMgr, RateMgr, ParkMgr, TrafficLightMgr,
  // SpinMgr, SaboteurMgr, OrderMgr, SuperManagerMgr, UltraMgr, FacilityMgr, SignMgr,
  // OfflineMgr, PurchMgr, ParkViews, PlaneView, HumanViews, RoadViews, RefitViews,
  // SceneViews, SkinViews, SaboteurView, NoticeMgr, VexaAdManager, IAPManager.
  TraceLifecycle("Init SettingsMgr");
  SettingsMgr::Instance().Init();
  TraceLifecycle("Init TimeMgr");
  TimeMgr::Instance().Init();
  TraceLifecycle("Init BattleMgr");
  BattleMgr::Instance().Init();
  TraceLifecycle("Init GradeMgr");
  GradeMgr::Instance().Init();
  TraceLifecycle("Init ObjectPool");
  ObjectPool::Instance().Init();
  TraceLifecycle("Init ParticleMgr");
  ParticleMgr::Instance().Init();
  TraceLifecycle("Init WorldMgr");
  WorldMgr::Instance().Init();
  TraceLifecycle("Init EarnMgr");
  EarnMgr::Instance().Init();
  TraceLifecycle("Init BottomDataMgr");
  BottomDataMgr::Instance().Init();
  TraceLifecycle("Init TeachMgr");
  TeachMgr::Instance().Init();
  TraceLifecycle("Init WaitingMgr");
  WaitingMgr::Instance().Init();
  TraceLifecycle("Init CurrencyMgr");
  CurrencyMgr::Instance().Init();
  TraceLifecycle("Init RoadMgr");
  RoadMgr::Instance().Init();
  TraceLifecycle("Init RefitMgr");
  RefitMgr::Instance().Init();
  TraceLifecycle("Init PathMgr");
  PathMgr::Instance().Init();
  TraceLifecycle("Init HumanMgr");
  HumanMgr::Instance().Init();
  TraceLifecycle("Init CarMgr");
  CarMgr::Instance().Init();
  TraceLifecycle("Init CarViews");
  CarViews::Instance().Init();
  TraceLifecycle("Init PlayerMgr");
  PlayerMgr::Instance().Init();
  TraceLifecycle("Init ParkMgr");
  ParkMgr::Instance().Init();
  TraceLifecycle("Init TrafficLightMgr");
  TrafficLightMgr::Instance().Init();
  TraceLifecycle("Init FacilityMgr");
  FacilityMgr::Instance().Init();
  TraceLifecycle("Init ParkViews");
  ParkViews::Instance().Init();
  PlaneView::Instance().Init();
  TraceLifecycle("Init HumanViews");
  HumanViews::Instance().Init();
  RoadViews::Instance().Init();
  SceneViews::Instance().Init();
}

void Launch::Tick() {
  if (BattleMgr::Instance().state != BattleState::Game) return;
  // The fixed order of per-frame steps; a manager joins at its place when it is built:
  // BonusMgr, WorldMgr, PlayerMgr, HumanMgr, CarMgr, TrafficLightMgr, TeachMgr, SkinMgr,
  // WaitingMgr, SaboteurMgr, OrderMgr, SuperManagerMgr, UltraMgr, SignMgr, SceneViews,
  // SaboteurView, TimeMgr, VexaAdManager. (WaitingMgr has no timed work of its own.)
  WorldMgr::Instance().Update();
  PlayerMgr::Instance().Update();
  HumanMgr::Instance().Update();
  CarMgr::Instance().Update();
  TrafficLightMgr::Instance().Update();
  TeachMgr::Instance().Update();
  SceneViews::Instance().Update();
  TimeMgr::Instance().Update();

  // Autosave: without it a crash would lose all gold since the last focus loss while the
  // upgrades bought with it (written at once) stay, and pay the played time again as time away.
  sinceAutosave_ += engine::Time().unscaledDeltaTime;
  if (sinceAutosave_ >= kAutosaveInterval) {
    sinceAutosave_ = 0;
    TraceLifecycle("Autosave");
    TimeMgr::Instance().RecordQuitTime();
    Send::SendMsg(SendType::SaveLastTime);
    Send::SendMsg(SendType::SaveData);
    Flush();
  }
}

void Launch::PostSave(bool focusOut) {
  if (focusOut) Send::SendMsg(SendType::FocusOut);
  Send::SendMsg(SendType::SaveLastTime);
  Send::SendMsg(SendType::SaveData);
}

void Launch::Flush() {
  if (!LocalSave::SaveData()) engine::Log::Error("the save could not be written; it is kept for the next try");
}

void Launch::OnAppEvent(engine::AppEvent e) {
  TraceLifecycle(std::string("AppEvent ") + engine::AppEventName(e));
  switch (e) {
    case engine::AppEvent::Quit:
      // A quit is no focus loss, yet the next start measures the time away from it.
      TimeMgr::Instance().RecordQuitTime();
      PostSave(false);
      Flush();
      break;
    case engine::AppEvent::Pause:
      sinceAutosave_ = 0;
      PostSave(true);
      // Also flushed: a platform may end a paused program without a focus loss, and the
      // gold written at the pause would be lost.
      Flush();
      break;
    case engine::AppEvent::Resume:
      break;
    case engine::AppEvent::FocusLost:
      sinceAutosave_ = 0;
      PostSave(true);
      Flush();
      break;
    case engine::AppEvent::FocusGained:
      // The notifications are cancelled here once they exist. The clock posts CheckOffline
      // with the seconds away: its handlers read them, and an empty message would fail them.
      Send::SendMsg(SendType::FocusOn);
      TimeMgr::Instance().CheckOffline();
      break;
  }
}

}  // namespace lapyard
