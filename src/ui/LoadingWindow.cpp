/*
 * Shows how many of the reference tables are filled while the game loads. Update polls
 * TableLoadProgress and redraws only when the share has risen; the tip waits until the language
 * table can supply its text.
 */
#include "ui/LoadingWindow.h"

#include <charconv>
#include <cmath>

#include "core/bus/Send.h"
#include "core/refdata/RefFacility.h"
#include "core/refdata/RefLanguage.h"
#include "core/refdata/RefOffline.h"
#include "core/refdata/RefPurch.h"
#include "core/refdata/RefRefit.h"
#include "core/refdata/RefSign.h"
#include "core/refdata/RefSpin.h"
#include "core/refdata/RefTeach.h"
#include "core/refdata/RefUnits.h"
#include "core/settings/SettingsMgr.h"

namespace lapyard {

// Counts the tables that have at least one row: 4 of 9 give 0.444, shown as "44%". A table that
// stays empty keeps the bar below 100%.
float TableLoadProgress() {
  const bool loaded[] = {!RefSign::cacheMap.empty(),    !RefRefit::cacheMap.empty(), !RefTeach::cacheMap.empty(),
                         !RefUnits::cacheMap.empty(),   !RefOffline::cacheMap.empty(),
                         !RefLanguage::cacheMap.empty(), !RefSpin::cacheMap.empty(), !RefPurch::cacheMap.empty(),
                         !RefFacility::cacheMap.empty()};
  int n = 0;
  for (bool b : loaded) n += b ? 1 : 0;
  return static_cast<float>(n) / static_cast<float>(std::size(loaded));
}

void LoadingWindow::InitCtrl() {
  bar_ = Child<engine::UiImage>("Root/imgProgress");
  text_ = Child<engine::Label>("Root/txtProgress");
  tip_ = Child<engine::Label>("txtTip");
}

void LoadingWindow::InitMsg() { Send::RegisterMsg<&LoadingWindow::OnLangChange>(SendType::LangChange, this); }

void LoadingWindow::ClearMsg() { Send::UnregisterReceiver(this); }

void LoadingWindow::OnPreOpen() {
  progress_ = 0;
  tipShown_ = false;
  // Drawn even at 0, since Update redraws only for a higher value and would leave the previous
  // opening's text.
  Show(TableLoadProgress());
  ShowTip();
}

void LoadingWindow::Update() {
  const float p = TableLoadProgress();
  if (p > progress_) Show(p);
  // Tried each frame until the language table has rows.
  if (!tipShown_) ShowTip();
}

void LoadingWindow::ShowTip() {
  if (!tip_ || RefLanguage::cacheMap.empty()) return;
  // The settings have not chosen the language yet while the tables load; the tip takes the
  // one they will choose, so the screen does not change language as it closes.
  if (!tipShown_) SettingsMgr::PreviewStartLanguage();
  tip_->SetText(RefLanguage::GetValue(kTipKey));
  tipShown_ = true;
}

void LoadingWindow::OnLangChange(const MsgArgs&) {
  // Before the first tip there is nothing to translate; Update will show it in due course.
  if (tipShown_) ShowTip();
}

void LoadingWindow::Show(float progress) {
  progress_ = progress;
  if (bar_) bar_->SetFillAmount(progress);
  if (text_) {
    char buf[8];
    // One byte is held back for the percent sign. to_chars writes no terminator, so the text is
    // passon with its length; the longest, "100%", takes 4 of the 8 bytes.
    auto r = std::to_chars(buf, buf + sizeof buf - 1, static_cast<int>(std::lround(progress * 100.0f)));
    *r.ptr++ = '%';
    text_->SetText(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
  }
}

}  // namespace lapyard
