/*
 * Shows one world in a row of the map and passes the row's two buttons on to that world. Bind
 * looks up the controls once, SetData attaches a world, and Refresh compares the world's present
 * state with the values kept from the last formatting, calling Format only when one of them
 * differs. The look of the unlock button stands outside that comparison, as it follows the gold. A
 * view without a world ignores Refresh and presses, so hidden rows need no special care from the
 * window.
 */
#include "ui/StationItemView.h"

#include <string>

#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "economy/GradeMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace lapyard {
namespace {

// Logs a missing control and clears ok, but never sets it back to true, so one flag can run
// through a whole series of lookups and every missing control is logged.
template <class T>
T* Find(engine::GameObject& row, std::string_view path, bool& ok) {
  T* c = row.FindComponent<T>(path);
  if (!c) {
    engine::Log::Error("StationWindow: the row " + row.name() + " lacks \"" + std::string(path) + "\"");
    ok = false;
  }
  return c;
}

engine::GameObject* FindObject(engine::GameObject& row, std::string_view path, bool& ok) {
  engine::GameObject* o = row.Find(path);
  if (!o) {
    engine::Log::Error("StationWindow: the row " + row.name() + " lacks \"" + std::string(path) + "\"");
    ok = false;
  }
  return o;
}

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Goes on after a missing control: its pointer stays null, and the other methods check before use,
// so the rest of the row still works. The background and the unlock button's image are optional
// and don't affect the result.
bool StationItemView::Bind(engine::GameObject& row) {
  row_ = row.Ref();
  bool ok = true;
  button_ = row.GetComponent<engine::Button>();
  if (!button_) {
    engine::Log::Error("StationWindow: the row " + row.name() + " has no Button");
    ok = false;
  }
  background_ = row.GetComponent<engine::UiImage>();
  icon_ = Find<engine::UiImage>(row, "imgIcon", ok);
  lock_ = FindObject(row, "lock", ok);
  progressFill_ = Find<engine::UiImage>(row, "lock/imgProgress/imgFill", ok);
  txtProgress_ = Find<engine::Label>(row, "lock/imgProgress/txtProgress", ok);
  txtLocked_ = Find<engine::Label>(row, "lock/imgLock/Locked", ok);
  unlock_ = FindObject(row, "unlock", ok);
  btnUnlock_ = Find<engine::Button>(row, "unlock/btnUnlock", ok);
  btnUnlockImage_ = btnUnlock_ ? btnUnlock_->gameObject().GetComponent<engine::UiImage>() : nullptr;
  imgChoose_ = FindObject(row, "unlock/imgChoose", ok);
  txtDes_ = Find<engine::Label>(row, "unlock/txtDes", ok);
  txtCost_ = Find<engine::Label>(row, "unlock/txtCost", ok);
  txtValue_ = Find<engine::Label>(row, "unlock/txtValue", ok);
  if (button_) button_->onClick.Add<&StationItemView::OnBtnChoose>(this);
  if (btnUnlock_) btnUnlock_->onClick.Add<&StationItemView::OnBtnUnlock>(this);
  return ok;
}

StationItemView::~StationItemView() {
  // The row's objects may outlive the view (the window tears down in any order).
  if (!row_.get()) return;
  // The button pointers are plain ones into the row, so they may be used only once the reference
  // above has shown that the row still exists.
  if (button_) button_->onClick.RemoveReceiver(this);
  if (btnUnlock_) btnUnlock_->onClick.RemoveReceiver(this);
}

// A null world is logged and leaves the row as it was; ClearData is the way to empty it. The
// pointer is kept, so the world must outlive its use here.
void StationItemView::SetData(WorldInfo* world) {
  if (!world) {
    engine::Log::Error("set stationInfo is null!");
    return;
  }
  // A new world must force a formatting: two locked worlds at the same player level both count as
  // earning 0, so the comparison in Refresh would find them equal and leave the old name.
  if (world_ != world) shown_ = false;
  world_ = world;
  if (icon_) icon_->SetSprite("UI", world->GetIconName(false));
  Show(row_.get(), true);
  Refresh();
}

void StationItemView::ClearData() {
  world_ = nullptr;
  shown_ = false;
  Show(row_.get(), false);
}

void StationItemView::Refresh() {
  if (!world_) return;
  const StationState state = world_->State();
  const int grade = GradeMgr::Instance().CurGrade();
  // Earnings count only for a bought world; for the other states a fixed 0 keeps them from causing
  // a formatting.
  const double earn = state == StationState::InUse || state == StationState::Unlock ? world_->GetWorldEarn() : 0.0;
  const Language lang = SettingsMgr::CurLang();
  if (!shown_ || state != shownState_ || grade != shownGrade_ || earn != shownEarn_ || lang != shownLang_) {
    shown_ = true;
    shownState_ = state;
    shownGrade_ = grade;
    shownEarn_ = earn;
    shownLang_ = lang;
    Format(state);
  }
  // The unlock button follows the balance; the button and its image keep a state they are
  // given again, so this costs nothing while the gold stays on one side of the price.
  if (state == StationState::CanUnlock && btnUnlock_) {
    const bool can = world_->CanUnlock();
    btnUnlock_->SetInteractable(can);
    if (btnUnlockImage_) btnUnlockImage_->SetSprite("UI", can ? kUnlockSprite : kLockSprite);
  }
}

// Needs a world, which Refresh has checked. Both branches for an unlocked row set the marker, the
// unlock button and the price, so nothing shown for an earlier state is left over.
void StationItemView::Format(StationState state) {
  ++formats_;
  const bool locked = state == StationState::Lock;
  Show(lock_, locked);
  Show(unlock_, !locked);
  if (background_) background_->SetColour(locked ? kLockedTint : kUnlockedTint);
  if (txtDes_) txtDes_->SetText(world_->GetWorldName());
  if (txtValue_) txtValue_->SetText(world_->GetWorldEarnValue());
  switch (state) {
    case StationState::InUse:
    case StationState::Unlock:
      Show(imgChoose_, state == StationState::InUse);
      Show(btnUnlock_ ? &btnUnlock_->gameObject() : nullptr, false);
      Show(txtCost_ ? &txtCost_->gameObject() : nullptr, false);
      // The current world's row can't be pressed, as it is chosen already.
      if (button_) button_->SetInteractable(state == StationState::Unlock);
      break;
    case StationState::CanUnlock: {
      Show(imgChoose_, false);
      Show(btnUnlock_ ? &btnUnlock_->gameObject() : nullptr, true);
      Show(txtCost_ ? &txtCost_->gameObject() : nullptr, true);
      if (txtCost_) txtCost_->SetText(world_->GetCostDes());
      // Only a bought world can be chosen; the row itself does nothing until then.
      if (button_) button_->SetInteractable(false);
      // The unlock button's look follows the balance in Refresh, right after this.
      break;
    }
    case StationState::Lock: {
      if (button_) button_->SetInteractable(false);
      if (txtProgress_) txtProgress_->SetText(world_->GetUnlockProgressDes());
      // Gives a text such as "LV 12", with the first part in the current language.
      if (txtLocked_) txtLocked_->SetText(RefLanguage::GetValue("LV") + " " + IntText(world_->GetUnlockLevel()));
      if (progressFill_) progressFill_->SetFillAmount(world_->GetUnlcokProgress());
      break;
    }
  }
}

void StationItemView::OnBtnUnlock() {
  // A successful unlock chooses the world, which plays the click itself.
  if (world_ && !world_->TryUnlcock()) SettingsMgr::Instance().PlaySound(SoundType::Click, false);
}

void StationItemView::OnBtnChoose() {
  if (world_) world_->TryChoose();
}

}  // namespace lapyard
