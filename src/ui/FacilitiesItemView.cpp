/*
 * Ties one tab's button and colours to a facility and its page. A click switches nothing here: it
 * posts the facility's type, and the window answers by calling Refresh on its tabs.
 */
#include "ui/FacilitiesItemView.h"

#include "boosters/FacilityInfo.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/FacilityProxy.h"

namespace lapyard {

void FacilitiesItemView::Bind(engine::GameObject& tab) {
  itemGO_ = tab.Ref();
  imgPage_ = tab.GetComponent<engine::UiImage>();
  btnClick_ = tab.GetComponent<engine::Button>();
  txtDes_ = tab.FindComponent<engine::Label>("txtTitle");
  if (btnClick_) btnClick_->onClick.Add<&FacilitiesItemView::OnBtnClick>(this);
}

FacilitiesItemView::~FacilitiesItemView() {
  // The button is part of the tab's object, so its pointer may be followed only while itemGO_
  // still resolves.
  if (itemGO_.get() && btnClick_) btnClick_->onClick.RemoveReceiver(this);
}

void FacilitiesItemView::SetData(FacilityInfo* info, FacilityProxy* proxy) {
  info_ = info;
  proxy_ = proxy;
  if (!info_ || !proxy_) {
    engine::Log::Error(std::string(kNullData));
    return;
  }
  Refresh(false);
}

void FacilitiesItemView::Refresh(bool choose) {
  if (!info_ || !proxy_) {
    engine::Log::Error(std::string(kNullData));
    return;
  }
  chosen_ = choose;
  if (txtDes_) {
    txtDes_->SetText(RefLanguage::GetValue(info_->refFacility().Des));
    txtDes_->SetColour(ToolMgr::HexToColor(choose ? "EF636AFF" : "FFFFFFFF"));
  }
  if (imgPage_) imgPage_->SetColour(ToolMgr::HexToColor(choose ? "FFFFFFFF" : "EF636AFF"));
  proxy_->gameObject().SetActive(choose);
  // Runs after the page is active, and on every Refresh(true), not just on a change of page: a
  // language change repeats it, so OnEndOpen must bear repeated calls.
  if (choose) proxy_->OnEndOpen();
}

void FacilitiesItemView::OnBtnClick() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  if (info_) Send::SendMsg(SendType::FacilitiesChoosePage, static_cast<int32_t>(info_->Type()));
}

}  // namespace lapyard
