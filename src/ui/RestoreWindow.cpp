/*
 * Replaces the player's save with one from a save code, in two steps: check, then confirm. Both
 * the clipboard and the backup file lead to Take, which keeps a code that passed the check in
 * pending_ and shows what it holds. The confirm button's visibility is set from pending_ each time
 * a message is shown, so pending_ has to be settled before Show when a code is taken or refused.
 * Only OnBtnConfirm writes the save, and it uses the image already checked instead of reading the
 * source again.
 */
#include "ui/RestoreWindow.h"

#include <string>

#include "core/bus/Send.h"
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
  // A code left from an earlier opening is dropped before Show, which would otherwise bring up the
  // confirm button for it.
  pending_.reset();
  SetTexts();
  Show("Restore a backed-up save: paste its code, or take the backup file");
}

void RestoreWindow::SetTexts() {
  if (txtTitle_) txtTitle_->SetText(RefLanguage::GetValue("Restore"));
  if (txtPaste_) txtPaste_->SetText(RefLanguage::GetValue("Paste code"));
  if (txtFile_) txtFile_->SetText(RefLanguage::GetValue("Backup file"));
  if (txtConfirm_) txtConfirm_->SetText(RefLanguage::GetValue("Replace my save"));
  if (txtClose_) txtClose_->SetText(RefLanguage::GetValue("Cancel"));
}

// The message is kept as its keys and the details that are no key, so that a change of
// language says it again in the new one.
void RestoreWindow::Show(std::string_view key, std::string detail, std::string_view tail) {
  // Key and tail are kept as views, so callers must pass text that outlives the window, such as
  // the literals used here. The detail is built at run time and is therefore kept as an owned
  // string.
  shownKey_ = key;
  shownDetail_ = std::move(detail);
  shownTail_ = tail;
  ShowAgain();
}

void RestoreWindow::ShowAgain() {
  // The parts join as "key: detail. tail", and an empty detail or tail is left out with its
  // punctuation. Key and tail are translated on each call; the detail is added as it was stored.
  std::string text = RefLanguage::GetValue(shownKey_);
  if (!shownDetail_.empty()) {
    text += ": ";
    text += shownDetail_;
  }
  if (!shownTail_.empty()) {
    text += ". ";
    text += RefLanguage::GetValue(shownTail_);
  }
  if (txtDes_) txtDes_->SetText(text);
  if (btnConfirm_) btnConfirm_->gameObject().SetActive(pending_.has_value());
}

void RestoreWindow::OnLangChange(const MsgArgs&) {
  SetTexts();
  ShowAgain();
}

void RestoreWindow::Take(std::string_view code) {
  CheckedSave checked = SaveTransfer::Check(code);
  // Assigned whether or not the check passed, so a refused code also discards a good one taken
  // before it, and confirm cannot apply a save other than the one last shown.
  pending_ = std::move(checked.image);
  if (!pending_) {
    Show("This save code cannot be used", checked.error);
    return;
  }
  Show("This save code holds", checked.preview.Text(), "It replaces your current save");
}

void RestoreWindow::InitMsg() {
  if (btnPaste_) btnPaste_->onClick.Add<&RestoreWindow::OnBtnPaste>(this);
  if (btnFile_) btnFile_->onClick.Add<&RestoreWindow::OnBtnFile>(this);
  if (btnConfirm_) btnConfirm_->onClick.Add<&RestoreWindow::OnBtnConfirm>(this);
  if (btnClose_) btnClose_->onClick.Add<&RestoreWindow::OnBtnClose>(this);
  Send::RegisterMsg<&RestoreWindow::OnLangChange>(SendType::LangChange, this);
}

void RestoreWindow::ClearMsg() {
  if (btnPaste_) btnPaste_->onClick.Remove<&RestoreWindow::OnBtnPaste>(this);
  if (btnFile_) btnFile_->onClick.Remove<&RestoreWindow::OnBtnFile>(this);
  if (btnConfirm_) btnConfirm_->onClick.Remove<&RestoreWindow::OnBtnConfirm>(this);
  if (btnClose_) btnClose_->onClick.Remove<&RestoreWindow::OnBtnClose>(this);
  Send::UnregisterMsg<&RestoreWindow::OnLangChange>(SendType::LangChange, this);
}

void RestoreWindow::OnClose() {
  // The checked save is not kept in memory past the window's closing.
  pending_.reset();
  BaseWindowWrapper<RestoreWindow>::OnClose();
}

void RestoreWindow::OnBtnPaste() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  const auto text = engine::Clipboard::Text();
  if (!text) {
    // Failing to read a new code also withdraws the earlier one, so the message and the hidden
    // confirm button agree.
    pending_.reset();
    Show("The clipboard holds no save code");
    return;
  }
  Take(*text);
}

void RestoreWindow::OnBtnFile() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  std::string error;
  const std::filesystem::path file = SaveTransfer::CodeFile();
  // An empty path skips the read and leaves error empty, so the message is then the bare "There is
  // no backup file"; a failed read can add its reason after it.
  const auto text = file.empty() ? std::nullopt : SaveTransfer::ReadCodeFile(file, error);
  if (!text) {
    pending_.reset();
    Show("There is no backup file", error);
    return;
  }
  Take(*text);
}

void RestoreWindow::OnBtnConfirm() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  // Replace needs a checked image, so a press without one ends after the click sound.
  if (!pending_) return;
  std::string error;
  if (!SaveTransfer::Replace(*pending_, error)) {
    // The image is dropped before Show, which hides the confirm button; trying again means taking
    // the code again.
    pending_.reset();
    Show("Your save could not be replaced", error);
    return;
  }
  // The game now stops and starts again on the restored save.
  Show("Your save is restored; the game starts again");
  pending_.reset();
}

void RestoreWindow::OnBtnClose() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

}  // namespace lapyard
