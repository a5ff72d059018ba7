#include "ui/RefitUpgradeWindow.h"

#include <string>

#include "economy/RefitInfo.h"
#include "engine/base/Log.h"
#include "services/VexaAdManager.h"
#include "ui/FacilitiesWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {

void RefitUpgradeWindow::InitCtrl() {
  imgIcon_ = Child<engine::UiImage>("Root/img/imgIcon");
  txtDes_ = Child<engine::Label>("Root/img/txtDes");
  txtResult_ = Child<engine::Label>("Root/img/txtResult");
  btnCollect_ = Child<engine::Button>("Root/btnCollect");
  btnClose_ = Child<engine::Button>("Root/btnClose");
  ad_.Bind(btnCollect_, std::string(kReadySprite));
}

void RefitUpgradeWindow::SetData(RefitInfo* info) {
  info_ = info;
  if (!info) {
    engine::Log::Error("Refit info is null!");
    return;
  }
  std::string icon = "Tip";
  icon += info->GetIconDes();
  if (imgIcon_) imgIcon_->SetSprite("UI", icon);
  if (txtDes_) txtDes_->SetText(info->GetUpgradeDes());
  if (txtResult_) txtResult_->SetText(info->GetUpgradeResult());
}

void RefitUpgradeWindow::OnPreOpen() { ad_.ForceLocked(); }

void RefitUpgradeWindow::InitMsg() {
  if (btnCollect_) btnCollect_->onClick.Add<&RefitUpgradeWindow::OnBtnCollect>(this);
  if (btnClose_) btnClose_->onClick.Add<&RefitUpgradeWindow::OnBtnClose>(this);
}

void RefitUpgradeWindow::ClearMsg() {
  if (btnCollect_) btnCollect_->onClick.Remove<&RefitUpgradeWindow::OnBtnCollect>(this);
  if (btnClose_) btnClose_->onClick.Remove<&RefitUpgradeWindow::OnBtnClose>(this);
}

void RefitUpgradeWindow::Update() {
  if (hasOpen) ad_.SetReady(VexaAdManager::Instance().IsRewardADReady());
}

void RefitUpgradeWindow::OnBtnCollect() {
  RefitInfo* info = info_;
  if (!info) return;
  // The refit asked for is the one granted, whatever this window shows when the advert ends.
  VexaAdManager::Instance().ShowRewardAD(AdType::Refit, [info] {
    if (!info->IsSuperRefit()) info->SetIsSuperRefit(true);
    WindowMgr::Instance().CloseWindow<RefitUpgradeWindow>();
  });
}

void RefitUpgradeWindow::OnBtnClose() { CloseWindow(); }

// However it closes, the facilities window behind it closes too: the super upgrade's
// announcement, or the station, is what the player sees next.
void RefitUpgradeWindow::OnPreClose() {
  info_ = nullptr;
  WindowMgr::Instance().CloseWindow<FacilitiesWindow>();
}

}  // namespace lapyard
