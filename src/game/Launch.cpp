#include "game/Launch.h"

#include <string>

#include "core/base/CoDelegator.h"
#include "core/bus/Send.h"
#include "core/refdata/RefDataMgr.h"
#include "core/save/LocalSave.h"
#include "core/settings/SoundMgr.h"
#include "core/time/TimeMgr.h"
#include "core/tuning/JsonMgr.h"
#include "engine/backend/Device.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/BattleMgr.h"
#include "game/DeviceRules.h"
#include "game/GameStateMgr.h"
#include "game/LifecycleTrace.h"
#include "game/ManagerTable.h"
#include "services/AdManager.h"
#include "services/NoticeMgr.h"
#include "services/PlayTimeTracker.h"
#include "station/StationTypes.h"

namespace lapyard {
namespace {
constexpr const char* kSaveFailedText = "the save could not be written; it is kept for the next try";
}  // namespace

Launch& BootGame() {
  engine::GameObject* go = engine::GameObject::Create("Launch");
  return *go->AddComponent<Launch>();
}

void Launch::Awake() {
  engine::Log::Info(" Launch Awake Begin......");
  gameObject().GetOrAddComponent<CoDelegator>();
  gameObject().GetOrAddComponent<SoundMgr>();
  // The ad layer lives for the process and steps every frame, in play or not.
  gameObject().GetOrAddComponent<AdManager>();
  // So does the count of minutes played that analytics hears.
  gameObject().GetOrAddComponent<PlayTimeTracker>();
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
  for (const ManagerRow& row : Managers()) {
    if (row.traced) TraceLifecycle("Init " + std::string(row.name));
    row.init();
  }
}

void Launch::Tick() {
  if (BattleMgr::Instance().state != BattleState::Game) return;
  for (const ManagerRow* row : UpdateOrder()) row->update();

  // Autosave: without it a crash would lose all gold since the last focus loss while the
  // upgrades bought with it (written at once) stay, and pay the played time again as time away.
  sinceAutosave_ += engine::Time().unscaledDeltaTime;
  if (sinceAutosave_ >= kAutosaveInterval) {
    sinceAutosave_ = 0;
    TraceLifecycle("Autosave");
    QuitSave();
    Send::SendMsg(SendType::SaveLastTime);
    Send::SendMsg(SendType::SaveData);
    // The disk's wait (up to a few milliseconds) would hold this frame up; the focus loss
    // and the quit below wait for it in full.
    if (!LocalSave::SaveDataInBackground()) engine::Log::Error(kSaveFailedText);
  }
}

void Launch::QuitSave() {
  for (const ManagerRow& row : Managers()) {
    if (row.quitSave) row.quitSave();
  }
}

void Launch::PostSave(bool focusOut) {
  if (focusOut) Send::SendMsg(SendType::FocusOut);
  Send::SendMsg(SendType::SaveLastTime);
  Send::SendMsg(SendType::SaveData);
}

void Launch::Flush() {
  if (!LocalSave::SaveData()) engine::Log::Error(kSaveFailedText);
}

void Launch::OnAppEvent(engine::AppEvent e) {
  TraceLifecycle(std::string("AppEvent ") + engine::AppEventName(e));
  switch (e) {
    case engine::AppEvent::Quit:
      if (clearSaveAtQuit_) {
        LocalSave::DeleteAll();
        Flush();
        engine::Log::Info("the save was cleared; the next start is a first run");
        break;
      }
      // A quit is no focus loss, yet the next start measures the time away from it, and the
      // reminders to come back are scheduled as on any leaving.
      QuitSave();
      NoticeMgr::Instance().QuitSave();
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
      // The clock posts CheckOffline with the seconds away: its handlers read them, and an
      // empty message would fail them.
      NoticeMgr::Instance().Init();
      Send::SendMsg(SendType::FocusOn);
      TimeMgr::Instance().CheckOffline();
      break;
  }
}

}  // namespace lapyard
