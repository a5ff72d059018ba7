#include "station/PlayerMgr.h"

#include <algorithm>
#include <utility>

#include "economy/TeachMgr.h"
#include "core/bus/Send.h"
#include "economy/WorldLinks.h"
#include "engine/base/FrameTime.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerTarget.h"
#include "station/StationTypes.h"  // the layers' numbers; Launch names them

namespace lapyard {
namespace {

// The screen a headless run stands for, and what a camera without an area would mean.
constexpr glm::vec2 kNominalScreen{720.0f, 1280.0f};
// The showroom ignores a drag shorter than this (a press that trembles).
constexpr float kMinDrag = 0.1f;

}  // namespace

void PlayerMgr::Init() {
  m_operationState = OperationState::MainScene;
  teachFabric = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_FABRIC);
  WorldLinks::Get().clickSpeed = [] { return PlayerMgr::Instance().GetClickSpeed(false); };
  InitMsg();
}

void PlayerMgr::InitMsg() {
  Send::RegisterMsg<&PlayerMgr::OnCtrlDown>(SendType::CtrlDown, this);
  Send::RegisterMsg<&PlayerMgr::OnCtrlUp>(SendType::CtrlUp, this);
  Send::RegisterMsg<&PlayerMgr::OnCtrlDrag>(SendType::CtrlDrag, this);
  Send::RegisterMsg<&PlayerMgr::OnOpenNewSkin>(SendType::OpenNewSkin, this);
  Send::RegisterMsg<&PlayerMgr::OnCloseNewSkin>(SendType::CloseNewSkin, this);
}

void PlayerMgr::ClearMsg() {
  Send::UnregisterMsg<&PlayerMgr::OnCtrlDown>(SendType::CtrlDown, this);
  Send::UnregisterMsg<&PlayerMgr::OnCtrlUp>(SendType::CtrlUp, this);
  Send::UnregisterMsg<&PlayerMgr::OnCtrlDrag>(SendType::CtrlDrag, this);
  Send::UnregisterMsg<&PlayerMgr::OnOpenNewSkin>(SendType::OpenNewSkin, this);
  Send::UnregisterMsg<&PlayerMgr::OnCloseNewSkin>(SendType::CloseNewSkin, this);
}

void PlayerMgr::Update() {
  if (m_clickTime <= 0) return;
  // Not reset by a new press: the boost ends one to two seconds after the last tap.
  cutDownHumanTime += engine::Time().deltaTime;
  if (cutDownHumanTime >= 1.0f) {
    cutDownHumanTime = 0;
    SetClickTime(m_clickTime - 1.0f);
  }
}

float PlayerMgr::GetClickSpeed(bool) const { return m_clickTime > 0 ? 1.5f : 1.0f; }

void PlayerMgr::SetClickTime(float value) {
  m_clickTime = value;
  if (value <= 0) Send::SendMsg(SendType::ClickTimeChange, value);
}

void PlayerMgr::AutoRunData() {
  const bool started = m_clickTime <= 0;
  m_clickTime = CLICK_UP_TIME;
  if (started) Send::SendMsg(SendType::ClickTimeChange, CLICK_UP_TIME);
}

glm::vec2 PlayerMgr::ViewportSize() {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
  }
  return kNominalScreen;
}

glm::vec2 PlayerMgr::ScreenPosition(const engine::PointerData& d) {
  // Through the UI's canvas, which the game area's pixels map onto 750 wide with the
  // origin bottom-left: in a window the camera draws in that very area, so this is the
  // event's pixel; a headless screen of another size still meets the camera where the UI
  // saw the tap.
  return d.position * (ViewportSize().x / UI_WIDTH);
}

void PlayerMgr::CreateClickEffect(glm::vec2 screen) {
  const glm::vec2 size = ViewportSize();
  // A camera's area is never empty, but a zero width would put the effect at infinity.
  const float w = std::max(size.x, 1.0f), h = std::max(size.y, 1.0f);
  const glm::vec2 canvas(screen.x * UI_WIDTH / w, screen.y * (h / w) * UI_WIDTH / h);
  Send::SendMsg(SendType::CreateClickEffect, &canvas);
}

engine::GameObject* PlayerMgr::RayTo(glm::vec2 screen, int layer) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), RAY_DIS, engine::Layers::MaskOf(layer), hit)) {
    return nullptr;
  }
  return hit.gameObject;
}

engine::GameObject* PlayerMgr::RayToStation(glm::vec2 screen) const { return RayTo(screen, kStationLayer); }

engine::GameObject* PlayerMgr::RayToClickGold(glm::vec2 screen) const { return RayTo(screen, kStationMoneyLayer); }

engine::GameObject* PlayerMgr::RayToClickSaboteur(glm::vec2 screen) const { return RayTo(screen, kSaboteurLayer); }

bool PlayerMgr::SameHit(const engine::ObjectRef& pressed, const engine::GameObject* released) {
  return released && pressed.get() == released;
}

void PlayerMgr::OnCtrlDown(const MsgArgs& args) {
  const auto* d = args.Ptr<engine::PointerData>(0);
  if (!d) return;
  downPoint = ScreenPosition(*d);
  CreateClickEffect(downPoint);
  if (m_operationState == OperationState::SkinScene) {
    // A press in the showroom hit nothing of the station: a release after the showroom
    // closed must not find an older press's hits.
    stationGO = clickGoldGO = engine::ObjectRef();
    Send::SendMsg(SendType::SkinCtrlDown);
    return;
  }
  m_clickTime = CLICK_UP_TIME;
  Send::SendMsg(SendType::ClickTimeChange, CLICK_UP_TIME);
  engine::GameObject* station = RayToStation(downPoint);
  stationGO = station ? station->Ref() : engine::ObjectRef();
  engine::GameObject* gold = RayToClickGold(downPoint);
  clickGoldGO = gold ? gold->Ref() : engine::ObjectRef();
  if (RayToClickSaboteur(downPoint)) Send::SendMsg(SendType::ClickSaboteur);
}

void PlayerMgr::OnCtrlUp(const MsgArgs& args) {
  const auto* d = args.Ptr<engine::PointerData>(0);
  if (!d) return;
  if (m_operationState == OperationState::SkinScene) {
    Send::SendMsg(SendType::SkinCtrlUp);
    return;
  }
  const glm::vec2 p = ScreenPosition(*d);
  // Each press is answered by one release.
  const engine::ObjectRef gold = std::exchange(clickGoldGO, engine::ObjectRef());
  const engine::ObjectRef station = std::exchange(stationGO, engine::ObjectRef());
  if (SameHit(gold, RayToClickGold(p))) Send::SendMsg(SendType::ClickStationGold);
  if (teachFabric && !teachFabric->IsEnoguhLevel()) return;
  if (SameHit(station, RayToStation(p))) Send::SendMsg(SendType::OnWaitStationClick);
}

void PlayerMgr::OnCtrlDrag(const MsgArgs& args) {
  if (m_operationState != OperationState::SkinScene) return;
  const auto* d = args.Ptr<engine::PointerData>(0);
  if (!d) return;
  // The whole way since the press, on every drag event.
  const glm::vec2 move = ScreenPosition(*d) - downPoint;
  if (move.x * move.x + move.y * move.y < kMinDrag * kMinDrag) return;
  const glm::vec2 camera = move / moveMul;
  Send::SendMsg(SendType::MoveSkinCamera, &camera);
}

void PlayerMgr::OnOpenNewSkin(const MsgArgs&) { m_operationState = OperationState::SkinScene; }

void PlayerMgr::OnCloseNewSkin(const MsgArgs&) { m_operationState = OperationState::MainScene; }

}  // namespace lapyard
