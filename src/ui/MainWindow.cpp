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
  clickRoot_ = RefOf(root.Find("ClickRoot"));
  psGold_ = RefOf(root.Find("PS_Gold"));
  psSpeed_ = RefOf(root.Find("PS_Speed"));
  if (engine::GameObject* ps = psGold_.get()) ps->SetActive(false);
  if (engine::GameObject* ps = psSpeed_.get()) ps->SetActive(false);
  // The panels in their fixed order: the mask, the top panel, the tap hand, the bottom
  // panel; the top and bottom panels join at their places when they are built.
  if (mask_) mask_->Init();
  if (clickTeach_) clickTeach_->Init();
}

void MainWindow::OnOpen() {
  if (mask_) mask_->OnOpen();
  if (clickTeach_) clickTeach_->OnOpen();
}

void MainWindow::OnClose() {
  BaseWindow::OnClose();
  if (mask_) mask_->OnClose();
  if (clickTeach_) clickTeach_->OnClose();
}

void MainWindow::InitMsg() {
  if (ctrl_) {
    ctrl_->onDown.Add<&MainWindow::OnCtrlDown>(this);
    ctrl_->onUp.Add<&MainWindow::OnCtrlUp>(this);
    ctrl_->onDrag.Add<&MainWindow::OnCtrlDrag>(this);
  }
  // The tap effects (CreateClickEffect, CreateAutoClickEffect) are handled here once the
  // particle manager exists.
}

void MainWindow::ClearMsg() {
  if (ctrl_) {
    ctrl_->onDown.Remove<&MainWindow::OnCtrlDown>(this);
    ctrl_->onUp.Remove<&MainWindow::OnCtrlUp>(this);
    ctrl_->onDrag.Remove<&MainWindow::OnCtrlDrag>(this);
  }
}

void MainWindow::OnCtrlDown(const engine::PointerData& d) { Send::SendMsg(SendType::CtrlDown, &d); }
void MainWindow::OnCtrlUp(const engine::PointerData& d) { Send::SendMsg(SendType::CtrlUp, &d); }
void MainWindow::OnCtrlDrag(const engine::PointerData& d) { Send::SendMsg(SendType::CtrlDrag, &d); }

}  // namespace lapyard
