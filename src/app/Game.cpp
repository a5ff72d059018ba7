#include "app/Game.h"

#include "game/GameStateMgr.h"
#include "game/Launch.h"
#include "engine/backend/Device.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/FrameTime.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/ProfileDir.h"
#include "engine/render/RenderComponents.h"
#include "engine/spline/SplinePathComponent.h"
#include "engine/ui/UiTemplates.h"
#include "ui/AdOverlay.h"
#include "ui/StoreOverlay.h"
#include "ui/CheatWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowCatalog.h"

namespace lapyard {
namespace {

// The window's title names the state; the colour shows behind the UI until a camera draws.
void FillView(engine::FrameView& view) {
  const GameState state = GameStateMgr::Instance().curState;
  switch (state) {
    case GameState::Loading:
      view.stateName = "LOADING";
      view.clearColour[0] = 0.18f, view.clearColour[1] = 0.42f, view.clearColour[2] = 0.29f;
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

// The game's area in pixels: a window keeps a portrait area with bars beside it, and its
// pointer positions are in window pixels; a headless screen is all game.
engine::PixelArea GameArea(const engine::Backend& backend) {
  if (const auto* window = dynamic_cast<const engine::SdlBackend*>(&backend)) return window->gameViewport();
  const engine::DisplayInfo screen = backend.Display();
  return {0, 0, screen.width, screen.height};
}

}  // namespace

Game::Game(engine::Backend& backend, const GameConfig& config)
    : backend_(Activate(backend)), runtime_(backend), launch_(BootGame()) {
  launch_.profileDir = config.profileDir;
  launch_.tuningFile = config.tuningFile;
  runtime_.onAppEvent = [this](engine::AppEvent e) { launch_.OnAppEvent(e); };
  runtime_.onFrame = [this] {
    TakeKeys();
    launch_.Tick();
  };
  CheatWindow::clearAndQuit = [this] {
    launch_.ClearSaveAtQuit();
    Quit();
  };
  runtime_.onView = [this](engine::FrameView& view) { ViewFrame(view); };
  // Every window template is built from these; before the first frame opens a window.
  engine::RegisterUiComponents();
  engine::RegisterRenderComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterSplinePathComponent();
  RegisterWindowComponents();
  // Headless too: the layout is cheap and gives images their native sizes and borders as
  // in a window; only the window's UI pass ever has the pictures drawn.
  // A window keeps its painted sprites for the next start.
  if (backend_.Presents()) sprites_.SetCacheDir(engine::DefaultCacheDir() / "atlas");
  sprites_.LoadFolder("Atlas");
  sprites_.Install();
  FitUi();
  ui_.AddCanvas(UIRootTwoD::Instance().canvas());
  AdOverlay::Install();
  StoreOverlay::Install();
  // Taps meet the UI first, in the game area's pixels; what it does not take goes on to
  // the station.
  runtime_.onPointer = [this](const engine::PointerEvent& e) {
    engine::PointerEvent inArea = e;
    inArea.x -= static_cast<float>(areaX_);
    inArea.y -= static_cast<float>(areaY_);
    ui_.Route(inArea);
  };
  ui_.onUnhandled = [this](const engine::PointerEvent& e) {
    if (onStationPointer) onStationPointer(e);
  };
}

Game::~Game() { CheatWindow::clearAndQuit = nullptr; }

void Game::FitUi() {
  const engine::PixelArea area = GameArea(backend_);
  // A minimised window has no area: the UI keeps the last one.
  if (area.width <= 0 || area.height <= 0) return;
  areaX_ = area.x;
  areaY_ = area.y;
  ui_.SetScreen(area.width, area.height);
}

void Game::ViewFrame(engine::FrameView& view) {
  FillView(view);
  FitUi();
  ui_.Layout();
  // Nobody looks at the headless frame, and its draw list was a third of a full station's
  // frame there.
  if (backend_.Presents()) view.ui = &ui_.BuildDrawList();
}

// F12 in the window opens the developer window, as five quick taps on the level caption do.
void Game::TakeKeys() {
  auto* window = dynamic_cast<engine::SdlBackend*>(&backend_);
  if (!window) return;
  window->TakeKeys(keys_);
  for (int32_t key : keys_) {
    if (key == SDLK_F12 && launch_.started()) CheatWindow::Open();
  }
  keys_.clear();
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
