/*
 * Fills the sign-in page with one SignItemView per day and switches it between collecting and
 * waiting. Init finds the controls, so it has to run before OnOpen. RefreshList then makes or
 * reuses the views and gives each a pointer into SignMgr's list, and Refresh redraws them, picks
 * the first day that can be signed and shows either the collect buttons or the countdown. The
 * picked day is kept in canSignView, which both button handlers use; the signing itself is left to
 * SignMgr, and bus messages lead back to Refresh.
 */
#include "ui/SignProxy.h"

#include <string>

#include "boosters/SignMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/time/LocalTime.h"
#include "core/tool/ToolMgr.h"
#include "engine/base/Log.h"
#include "services/VexaAdManager.h"
#include "ui/TemplateChild.h"

namespace lapyard {
namespace {

// Leaves the object alone when its own flag already matches, so repeated refreshes don't switch it
// again. Null is accepted, which lets callers pass lookups that found nothing.
void Show(engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

// With a null item every pointer stays null. The other methods test each one before use, so such a
// view draws nothing.
SignItemView::SignItemView(engine::GameObject* item) : item_(item) {
  if (!item) {
    engine::Log::Error("ItemGO is null!");
    return;
  }
  imgTitle_ = item->FindComponent<engine::RectTransform>("imgTitle");
  // The same object as imgTitle_: the RectTransform serves for place and size, the image for the
  // colour.
  plate_ = item->FindComponent<engine::UiImage>("imgTitle");
  imgSigned_ = item->Find("imgTitle/imgSigned");
  iconRT_ = item->FindComponent<engine::RectTransform>("imgTitle/imgIcon");
  imgIcon_ = item->FindComponent<engine::UiImage>("imgTitle/imgIcon");
  imgLight_ = item->Find("imgTitle/imgBG/imgLight");
  txtDay_ = item->FindComponent<engine::Label>("imgTitle/txtDay");
  txtCount_ = item->FindComponent<engine::Label>("imgTitle/txtCount");
}

// The pointer is kept, so the SignInfo has to stay at its address until the next SetData or
// ClearData. Null is logged and leaves the item as it looked before, with Refresh doing nothing.
void SignItemView::SetData(SignInfo* info) {
  info_ = info;
  if (!info) {
    engine::Log::Error("SignInfo is null!");
    return;
  }
  const RefSign& row = info->Row();
  // A Level 2 day gets the wide plate: 236.6 instead of 110, moved right by 62.5, about half of
  // the added 126.6. The height is read back and kept.
  const bool wide = row.Level == 2;
  if (iconRT_) {
    if (row.SignType == SignType::Diamond) {
      iconRT_->SetAnchoredY(wide ? -15.0f : -4.0f);
      iconRT_->SetSizeDelta({63.05f, 53.078f});
    } else {
      iconRT_->SetAnchoredY(-15.5f);
      iconRT_->SetSizeDelta({108.18f, 91.07f});
    }
  }
  if (imgTitle_) {
    imgTitle_->SetAnchoredX(wide ? 62.5f : 0.0f);
    imgTitle_->SetSizeDelta({wide ? 236.6f : 110.0f, imgTitle_->sizeDelta().y});
  }
  if (imgIcon_) imgIcon_->SetSprite("UI", row.IconName);
  Show(imgLight_, wide);
  if (txtCount_) txtCount_->SetText(std::to_string(row.RewardNum));
  Refresh();
  // ClearData may have hidden this item earlier, so a reused view has to be turned on again.
  Show(item_, true);
}

// Redraws only what depends on the state or the language. Icon, sizes and reward number stay as
// SetData left them.
void SignItemView::Refresh() {
  if (!info_) return;
  if (txtDay_) txtDay_->SetText(RefLanguage::GetValueParam("Day {0}", {std::to_string(info_->Row().DayID)}));
  const SignState state = info_->State();
  if (plate_) plate_->SetColour(ToolMgr::HexToColor(state == SignState::CanSign ? "FB7604FF" : "FBB104FF"));
  // The number is shown only on a diamond day that is not signed yet; it goes once the signed mark
  // appears.
  Show(txtCount_ ? &txtCount_->gameObject() : nullptr,
       info_->Type() == SignType::Diamond && state != SignState::Signed);
  Show(imgSigned_, state == SignState::Signed);
}

// Dropping the pointer makes Refresh and IsCanSigned pass over this view, while the hidden item
// stays in the list for reuse.
void SignItemView::ClearData() {
  info_ = nullptr;
  Show(item_, false);
}

bool SignItemView::IsCanSigned() const { return info_ && info_->State() == SignState::CanSign; }

void SignProxy::Init() {
  engine::GameObject& page = gameObject();
  transListParent = page.Find("Days");
  collectGO = page.Find("Collect");
  tipGO = page.Find("Tips");
  txtTime = page.FindComponent<engine::Label>("Tips/imgTimeBG/txtTime");
  btnCollect = page.FindComponent<engine::Button>("Collect/btnCollect");
  btnCollectDouble = page.FindComponent<engine::Button>("Collect/btnCollectDouble");
  imgDouble = page.FindComponent<engine::UiImage>("Collect/btnCollectDouble");
  // The page's own item is only the pattern; the days on show are copies made by RefreshList.
  if (engine::GameObject* item = page.Find("Days/item")) item->SetActive(false);
}

void SignProxy::OnOpen() {
  // Has to come before Refresh, which walks the existing views and makes none.
  RefreshList();
  Refresh();
  if (btnCollect) btnCollect->onClick.Add<&SignProxy::OnBtnCollect>(this);
  if (btnCollectDouble) btnCollectDouble->onClick.Add<&SignProxy::OnBtnCollectDouble>(this);
  Send::RegisterMsg<&SignProxy::OnRefresh>(SendType::RefreshDaily, this);
  Send::RegisterMsg<&SignProxy::OnRefresh>(SendType::SignDayChange, this);
  Send::RegisterMsg<&SignProxy::OnNewSignDayTimeChange>(SendType::NewSignDayTimeChange, this);
  Send::RegisterMsg<&SignProxy::OnLangChange>(SendType::LangChange, this);
}

void SignProxy::OnClose() {
  if (btnCollect) btnCollect->onClick.Remove<&SignProxy::OnBtnCollect>(this);
  if (btnCollectDouble) btnCollectDouble->onClick.Remove<&SignProxy::OnBtnCollectDouble>(this);
  // Removes by receiver, so this one call answers all four registrations of OnOpen.
  Send::UnregisterReceiver(this);
}

// The bus was given a plain pointer to this page, so it has to be dropped even if the page is
// destroyed without OnClose.
void SignProxy::OnDestroy() { Send::UnregisterReceiver(this); }

// The list of views grows but never shrinks. With no views and seven days it makes item1 to item7;
// if there were five days later, the last two views would be cleared and kept.
void SignProxy::RefreshList() {
  std::vector<SignInfo>& days = SignMgr::Instance().SignInfoList();
  while (signProxyList.size() < days.size() && transListParent) {
    engine::GameObject* item = InstantiateTemplateChild("Win_SettingWindow", kItemTemplate, transListParent);
    // A failed copy adds no view, so without this exit the loop condition would stay true for
    // ever.
    if (!item) break;
    item->SetName("item" + std::to_string(signProxyList.size() + 1));
    signProxyList.push_back(std::make_unique<SignItemView>(item));
  }
  for (size_t i = 0; i < signProxyList.size(); ++i) {
    if (i < days.size()) {
      signProxyList[i]->SetData(&days[i]);
    } else {
      signProxyList[i]->ClearData();
    }
  }
}

void SignProxy::Refresh() {
  SignMgr& sign = SignMgr::Instance();
  // Comes first because the views read their state from the manager's SignInfo objects.
  sign.RefreshList();
  for (const auto& view : signProxyList) view->Refresh();
  // Reset before the early return below, so the buttons can't act on a day picked by an earlier
  // pass.
  canSignView = nullptr;
  if (sign.IsMaxSignDay()) {
    Show(collectGO, false);
    Show(tipGO, false);
    return;
  }
  for (const auto& view : signProxyList) {
    if (view->IsCanSigned()) {
      canSignView = view.get();
      break;
    }
  }
  if (canSignView) {
    Show(collectGO, true);
    Show(tipGO, false);
    return;
  }
  // The manager posts the countdown only when it changes: the text is taken now.
  if (txtTime) txtTime->SetText(FormatSecondsToMidnight());
  Show(collectGO, false);
  Show(tipGO, true);
}

std::string SignProxy::FormatSecondsToMidnight() {
  std::array<char, 32> buffer;
  return std::string(FormatHms(SignMgr::SecondsToMidnight(), buffer));
}

// Polls the advert while the collect group is shown. The button's own interactable flag serves as
// the last known state, so the picture changes only when readiness does.
void SignProxy::OnUpdate() {
  if (!collectGO || !collectGO->activeSelf() || !btnCollectDouble) return;
  const bool ready = VexaAdManager::Instance().IsRewardADReady();
  if (!btnCollectDouble->interactable() && ready) {
    btnCollectDouble->SetInteractable(true);
    if (imgDouble) imgDouble->SetSprite("UI", "btnSure");
  } else if (btnCollectDouble->interactable() && !ready) {
    btnCollectDouble->SetInteractable(false);
    if (imgDouble) imgDouble->SetSprite("UI", "btnCollectLock");
  }
}

void SignProxy::OnBtnCollect() {
  if (!canSignView) {
    engine::Log::Error("canSignView is null");
    return;
  }
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  SignMgr::Instance().TrySign(canSignView->signInfo(), 1);
}

// The day is taken at the tap: the advert's end signs it only if it can still be signed.
void SignProxy::OnBtnCollectDouble() {
  if (!canSignView || !canSignView->signInfo()) {
    engine::Log::Error("canSignView is null");
    return;
  }
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  SignMgr::Instance().SignByAdvert(canSignView->signInfo()->Row().DayID);
}

void SignProxy::OnRefresh(const MsgArgs&) { Refresh(); }

void SignProxy::OnNewSignDayTimeChange(const MsgArgs&) {
  // Skipped while the countdown is hidden, since Refresh writes a new text before showing it
  // again.
  if (tipGO && tipGO->activeSelf() && txtTime) txtTime->SetText(SignMgr::Instance().NextDayTimeDes());
}

void SignProxy::OnLangChange(const MsgArgs&) {
  for (const auto& view : signProxyList) view->Refresh();
}

}  // namespace lapyard
