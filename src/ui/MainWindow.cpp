/*
 * Finds the main screen's controls once, then passes input and effects between them and the
 * message bus. InitCtrl fills the pointers that the other methods work on; a child that is not
 * found stays null and just its own part is skipped. Opening and closing go on to the mask, the
 * top panel and the tap hand in that order. Pointer events leave as messages, while effect
 * messages come in and end in ShowClickEffect.
 */
#include "ui/MainWindow.h"

#include "core/bus/Send.h"

namespace lapyard {
namespace {

engine::ObjectRef RefOf(engine::GameObject* o) { return o ? o->Ref() : engine::ObjectRef(); }

}  // namespace

void MainWindow::InitCtrl() {
  engine::GameObject& root = gameObject();
  ctrl_ = Child<engine::PointerArea>("imgCtrl");
  mask_ = Child<MaskProxy>("Root/Mask");
  clickTeach_ = Child<ClickTeach>("Root/ClickTeach");
  topPanel_ = Child<TopPanelProxy>("Root/TopPanel");
  fxRing_ = Child<engine::UiParticles>("ClickRoot/fxRing");
  fxSparks_ = Child<engine::UiParticles>("ClickRoot/fxSparks");
  clickRoot_ = RefOf(root.Find("ClickRoot"));
  psGold_ = RefOf(root.Find("PS_Gold"));
  psSpeed_ = RefOf(root.Find("PS_Speed"));
  if (engine::GameObject* ps = psGold_.get()) ps->SetActive(false);
  if (engine::GameObject* ps = psSpeed_.get()) ps->SetActive(false);
  // The panels in their fixed order: the mask, the top panel, the tap hand, the bottom
  // panel; the bottom panel joins at its place when it is built.
  if (mask_) mask_->Init();
  if (topPanel_) topPanel_->Init();
  if (clickTeach_) clickTeach_->Init();
}

void MainWindow::OnOpen() {
  if (mask_) mask_->OnOpen();
  if (topPanel_) topPanel_->OnOpen();
  if (clickTeach_) clickTeach_->OnOpen();
}

void MainWindow::OnClose() {
  BaseWindow::OnClose();
  if (mask_) mask_->OnClose();
  if (topPanel_) topPanel_->OnClose();
  if (clickTeach_) clickTeach_->OnClose();
}

void MainWindow::InitMsg() {
  if (ctrl_) {
    ctrl_->onDown.Add<&MainWindow::OnCtrlDown>(this);
    ctrl_->onUp.Add<&MainWindow::OnCtrlUp>(this);
    ctrl_->onDrag.Add<&MainWindow::OnCtrlDrag>(this);
  }
  Send::RegisterMsg<&MainWindow::OnCreateClickEffect>(SendType::CreateClickEffect, this);
  Send::RegisterMsg<&MainWindow::OnCreateAutoClickEffect>(SendType::CreateAutoClickEffect, this);
}

// Mirrors InitMsg entry for entry; a handler added there needs its removal here, or it stays bound
// to this window after the messages are cleared.
void MainWindow::ClearMsg() {
  if (ctrl_) {
    ctrl_->onDown.Remove<&MainWindow::OnCtrlDown>(this);
    ctrl_->onUp.Remove<&MainWindow::OnCtrlUp>(this);
    ctrl_->onDrag.Remove<&MainWindow::OnCtrlDrag>(this);
  }
  Send::UnregisterMsg<&MainWindow::OnCreateClickEffect>(SendType::CreateClickEffect, this);
  Send::UnregisterMsg<&MainWindow::OnCreateAutoClickEffect>(SendType::CreateAutoClickEffect, this);
}

void MainWindow::ShowClickEffect(glm::vec2 canvasPoint) {
  for (engine::UiParticles* fx : {fxRing_, fxSparks_}) {
    // Explicitly from canvas units into the effect's own space, whatever its anchors.
    glm::vec2 local;
    // The conversion leaves its result in local, which starts unset, so Burst must stay behind
    // both checks.
    if (fx && fx->rect().CanvasToLocal(canvasPoint, local)) fx->Burst(local);
  }
}

void MainWindow::OnCreateClickEffect(const MsgArgs& args) {
  // The kind of argument 0 picks the form. A null pointer draws nothing and still returns, so it
  // is never read as a pair of floats; floats 320 and 200 burst at canvas point (320, 200).
  if (args.KindAt(0) == MsgArg::Kind::Pointer) {
    if (const glm::vec2* p = args.Ptr<const glm::vec2>(0)) ShowClickEffect(*p);
    return;
  }
  ShowClickEffect({args.Float(0), args.Float(1)});
}

void MainWindow::OnCreateAutoClickEffect(const MsgArgs& args) {
  const engine::RectTransform* button = args.Ptr<const engine::RectTransform>(0);
  if (!button) return;
  // The centre is in the button's own space: a rect from (0, 0) to (100, 40) gives (50, 20), which
  // the canvas transform then carries to canvas units.
  ShowClickEffect(button->canvasTransform().Apply(button->rect().center()));
}

// These three send the address of the event data, not a copy, so a receiver that needs it later
// must copy it.
void MainWindow::OnCtrlDown(const engine::PointerData& d) { Send::SendMsg(SendType::CtrlDown, &d); }
void MainWindow::OnCtrlUp(const engine::PointerData& d) { Send::SendMsg(SendType::CtrlUp, &d); }
void MainWindow::OnCtrlDrag(const engine::PointerData& d) { Send::SendMsg(SendType::CtrlDrag, &d); }

}  // namespace lapyard
