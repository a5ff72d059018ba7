#include "ui/RestoreWindow.h"

#include <string>

#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Clipboard.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

void RestoreWindow::InitCtrl() {
  txtTitle_ = Child<engine::Label>("Root/BG/txtTitle");
  txtDes_ = Child<engine::Label>("Root/txtDes");
  txtPaste_ = Child<engine::Label>("Root/btnPaste/txtPaste");
  txtFile_ = Child<engine::Label>("Root/btnFile/txtFile");
  txtConfirm_ = Child<engine::Label>("Root/btnConfirm/txtConfirm");
  txtClose_ = Child<engine::Label>("Root/btnClose/txtClose");
  btnPaste_ = Child<engine::Button>("Root/btnPaste");
  btnFile_ = Child<engine::Button>("Root/btnFile");
  btnConfirm_ = Child<engine::Button>("Root/btnConfirm");
  btnClose_ = Child<engine::Button>("Root/btnClose");
}

void RestoreWindow::OnPreOpen() {
  pending_.reset();
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Restore"));
  if (txtPaste_) txtPaste_->SetText(RefLanguage::GetValue("Paste code"));
  if (txtFile_) txtFile_->SetText(RefLanguage::GetValue("Backup file"));
  if (txtConfirm_) txtConfirm_->SetText(RefLanguage::GetValue("Replace my save"));
  if (txtClose_) txtClose_->SetText(RefLanguage::GetValue("Cancel"));
  Show(RefLanguage::GetValue("Restore a backed-up save: paste its code, or take the backup file"));
}

void RestoreWindow::Show(const std::string& text) {
  if (txtDes_) txtDes_->SetText(text);
  if (btnConfirm_) btnConfirm_->gameObject().SetActive(pending_.has_value());
}

void RestoreWindow::Take(std::string_view code) {
  CheckedSave checked = SaveTransfer::Check(code);
  pending_ = std::move(checked.image);
  if (!pending_) {
    Show(RefLanguage::GetValue("This save code cannot be used") + ": " + checked.error);
    return;
  }
  Show(RefLanguage::GetValue("This save code holds") + ": " + checked.preview.Text() + ". " +
       RefLanguage::GetValue("It replaces your current save"));
}

void RestoreWindow::InitMsg() {
  if (btnPaste_) btnPaste_->onClick.Add<&RestoreWindow::OnBtnPaste>(this);
  if (btnFile_) btnFile_->onClick.Add<&RestoreWindow::OnBtnFile>(this);
  if (btnConfirm_) btnConfirm_->onClick.Add<&RestoreWindow::OnBtnConfirm>(this);
  if (btnClose_) btnClose_->onClick.Add<&RestoreWindow::OnBtnClose>(this);
}

void RestoreWindow::ClearMsg() {
  if (btnPaste_) btnPaste_->onClick.Remove<&RestoreWindow::OnBtnPaste>(this);
  if (btnFile_) btnFile_->onClick.Remove<&RestoreWindow::OnBtnFile>(this);
  if (btnConfirm_) btnConfirm_->onClick.Remove<&RestoreWindow::OnBtnConfirm>(this);
  if (btnClose_) btnClose_->onClick.Remove<&RestoreWindow::OnBtnClose>(this);
}

void RestoreWindow::OnClose() {
  pending_.reset();
  BaseWindowWrapper<RestoreWindow>::OnClose();
}

void RestoreWindow::OnBtnPaste() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  const auto text = engine::Clipboard::Text();
  if (!text) {
    pending_.reset();
    Show(RefLanguage::GetValue("The clipboard holds no save code"));
    return;
  }
  Take(*text);
}

void RestoreWindow::OnBtnFile() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  std::string error;
  const std::filesystem::path file = SaveTransfer::CodeFile();
  const auto text = file.empty() ? std::nullopt : SaveTransfer::ReadCodeFile(file, error);
  if (!text) {
    pending_.reset();
    Show(RefLanguage::GetValue("There is no backup file") + (error.empty() ? "" : ": " + error));
    return;
  }
  Take(*text);
}

void RestoreWindow::OnBtnConfirm() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (!pending_) return;
  std::string error;
  if (!SaveTransfer::Replace(*pending_, error)) {
    pending_.reset();
    Show(RefLanguage::GetValue("Your save could not be replaced") + ": " + error);
    return;
  }
  // The game now stops and starts again on the restored save.
  Show(RefLanguage::GetValue("Your save is restored; the game starts again"));
  pending_.reset();
}

void RestoreWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
