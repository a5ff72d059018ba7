#include "app/Game.h"

#include "core/startup/GameStateMgr.h"
#include "core/startup/Launch.h"
#include "engine/backend/Device.h"
#include "engine/base/FrameTime.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/spline/SplinePathComponent.h"

namespace lapyard {
namespace {

// Until the renderer draws the station, the window shows which state the game is in.
void FillView(engine::FrameView& view) {
  const GameState state = GameStateMgr::Instance().curState;
  switch (state) {
    case GameState::Loading:
      view.stateName = "LOADING";
      view.clearColour[0] = 0.95f, view.clearColour[1] = 0.62f, view.clearColour[2] = 0.18f;
      break;
    case GameState::Main:
      view.stateName = "MAIN";
      view.clearColour[0] = 0.30f, view.clearColour[1] = 0.62f, view.clearColour[2] = 0.38f;
      break;
    default:
      view.stateName = "";
      view.clearColour[0] = 0.10f, view.clearColour[1] = 0.10f, view.clearColour[2] = 0.12f;
      break;
  }
}

engine::Backend& Activate(engine::Backend& backend) {
  engine::Device::Set(&backend);
  return backend;
}

}  // namespace

Game::Game(engine::Backend& backend, const GameConfig& config)
    : backend_(Activate(backend)), runtime_(backend), launch_(BootGame()) {
  launch_.profileDir = config.profileDir;
  launch_.tuningFile = config.tuningFile;
  runtime_.onAppEvent = [this](engine::AppEvent e) { launch_.OnAppEvent(e); };
  runtime_.onFrame = [this] { launch_.Tick(); };
  runtime_.onView = FillView;
  engine::RegisterRenderComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterSplinePathComponent();
}

bool Game::Frame() { return runtime_.RunFrame(); }

void Game::RunSeconds(double seconds) {
  const double end = engine::Time().time + seconds;
  // Compare with a little slack: N fixed steps must not fall one short through rounding.
  while (engine::Time().time + 1e-9 < end) {
    if (!Frame()) return;
  }
}

}  // namespace lapyard
