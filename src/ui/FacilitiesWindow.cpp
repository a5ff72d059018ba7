/*
 * Builds the facility tabs, decides at each open which of them show, and keeps one page chosen.
 * InitCtrl collects the pages and makes a tab for each row that has one; OnPreOpen opens the pages
 * and then lets OpenRefresh pick. Tab clicks come back through the bus as FacilitiesChoosePage,
 * and each change of page passes through Choose, which refreshes the tabs and the banner.
 */
#include "ui/FacilitiesWindow.h"

#include <string>

#include "boosters/FacilityMgr.h"
#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/settings/SettingsMgr.h"
#include "economy/RefitMgr.h"
#include "economy/WaitingMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "ui/ModeProxy.h"
#include "ui/RefitProxy.h"
#include "ui/RowControls.h"
#include "ui/TemplateChild.h"
#include "ui/WaitProxy.h"

namespace lapyard {

// Returns null when the template lacks the path, so every user of the page pointers has to check
// them. P is added when the object does not carry it yet.
template <class P>
P* FacilitiesWindow::AddPage(std::string_view path) {
  engine::GameObject* page = gameObject().Find(path);
  if (!page) return nullptr;  // the loader has named the missing child
  P* proxy = page->GetOrAddComponent<P>();
  // A page shows only as the chosen one; one without a facility never does.
  page->SetActive(false);
  return proxy;
}

// The pages hear the window's hooks in this order, which is not the order of the tabs.
std::array<FacilityProxy*, 4> FacilitiesWindow::PagesInCallOrder() const {
  return {waitProxy_, refitProxy_, ultraProxy_, managerProxy_};
}

void FacilitiesWindow::InitCtrl() {
  if (engine::GameObject* tab = gameObject().Find(kTabTemplate)) {
    tabTemplate_ = tab->Ref();
    tab->SetActive(false);
  }
  parentRT_ = Child<engine::RectTransform>("Root/mulBG/pageRoot");
  waitProxy_ = AddPage<WaitProxy>("Root/part/stationRoot");
  refitProxy_ = AddPage<RefitProxy>("Root/part/refitRoot");
  ultraProxy_ = AddPage<UltraProxy>("Root/part/ultraRoot");
  managerProxy_ = AddPage<ManagerProxy>("Root/part/managerRoot");
  btnClose_ = Child<engine::Button>("Root/closeRoot/btnClose");
  btnSingleClose_ = Child<engine::Button>("Root/closeRoot/btnSingleClose");
  mulBG_ = gameObject().Find("Root/mulBG");
  singleBG_ = gameObject().Find("Root/singleBG");
  txtSingleTitle_ = Child<engine::Label>("Root/singleBG/txtTitle");
  // By position, as the facility table lists its rows.
  itemProxyList_ = {waitProxy_, refitProxy_, managerProxy_, ultraProxy_};
  for (FacilityProxy* page : PagesInCallOrder()) {
    if (page) page->Init();
  }
  // Comes last because it reads parentRT_ and itemProxyList_, both filled above.
  RefreshList();
}

void FacilitiesWindow::RefreshList() {
  std::vector<FacilityInfo>& infos = FacilityMgr::Instance().FacilityInfoList();
  itemViewList_.reserve(infos.size());
  // Row i gets page i: row 1 gets the refits, row 2 the manager, and a row 4 would find no page.
  // The views keep &infos[i], so the manager's vector must not reallocate while they live.
  for (size_t i = 0; i < infos.size(); ++i) {
    FacilityProxy* proxy = i < itemProxyList_.size() ? itemProxyList_[i] : nullptr;
    if (!proxy) {
      // A row beyond the pages (or a page the template lacks) gets no tab.
      engine::Log::Error(std::string(FacilitiesItemView::kNullData));
      // A missing page costs only its own row, so the loop goes on; a missing parent or tab
      // template would fail every row, so those end it. Tab names keep the row number even after a
      // skipped row.
      continue;
    }
    if (!parentRT_) break;
    engine::GameObject* tab =
        InstantiateTemplateChild("Win_" + std::string(kName), kTabTemplate, &parentRT_->gameObject());
    if (!tab) break;
    std::string name = "itemPage";
    name += std::to_string(i);
    tab->SetName(std::move(name));
    auto view = std::make_unique<FacilitiesItemView>();
    view->Bind(*tab);
    view->SetData(&infos[i], proxy);
    itemViewList_.push_back(std::move(view));
  }
}

bool FacilitiesWindow::multiPage() const { return mulBG_ && mulBG_->activeSelf(); }

void FacilitiesWindow::OnPreOpen() {
  // The pages are opened before OpenRefresh chooses one, so the chosen page gets OnOpen before
  // OnEndOpen.
  for (FacilityProxy* page : PagesInCallOrder()) {
    if (page) page->OnOpen();
  }
  OpenRefresh();
  Send::SendMsg(SendType::OpenWaitWin);
}

void FacilitiesWindow::OpenRefresh() {
  int count = 0;
  FacilitiesType revealed = FacilitiesType::None;
  for (const auto& tab : itemViewList_) {
    FacilityInfo* info = tab->CurFacilityInfo();
    if (!info) continue;
    // IsShow is true while a facility still waits to be revealed, so a tab is visible when it is
    // false. Clearing it here makes the reveal happen once; later opens take the else branch.
    if (info->IsEnoughLevel() && info->IsShow()) {
      info->SetIsShow(false);
      ShowObject(tab->gameObject(), true);
      ++count;
      // When two facilities are revealed at one open, the later tab wins, since each Choose
      // replaces the one before.
      Choose(info->Type());
      revealed = info->Type();
    } else {
      const bool shown = !info->IsShow();
      ShowObject(tab->gameObject(), shown);
      if (shown) ++count;
    }
  }
  // One visible tab, or none, gives the single frame; two give the frame with tabs.
  const bool multi = count >= SHOW_MUL_PAGE_COUNT;
  ShowObject(mulBG_, multi);
  ShowObject(btnClose_, multi);
  ShowObject(singleBG_, !multi);
  ShowObject(btnSingleClose_, !multi);
  if (revealed != FacilitiesType::None) return;

  const WorldId w = WorldMgr::Instance().WorldID();
  RefitMgr& refits = RefitMgr::Instance();
  const bool refit = refits.IsCanUnlock(w) || refits.IsCanUpgrade(w);
  const bool wait = WaitingMgr::Instance().IsCanUpgrade(w);
  FacilitiesType type = curFacilitiesType_;
  // Only a lone offer moves the choice. With both the refits and the waiting area on offer, or
  // neither, the page chosen before stays.
  if (refit && !wait) {
    type = FacilitiesType::Refit;
  } else if (wait && !refit) {
    type = FacilitiesType::Station;
  }
  // A page whose tab is not revealed yet is not offered for what it sells.
  const FacilityInfo* chosen = FacilityMgr::Instance().GetFacilityInfo(type);
  if (!chosen || chosen->IsShow()) type = curFacilitiesType_;
  Choose(type);
}

// Refreshes every tab, not just the two that change, so the other tabs' pages are switched off.
// The type is stored first because RefreshTitle reads it.
void FacilitiesWindow::Choose(FacilitiesType type) {
  if (type == FacilitiesType::None) return;
  curFacilitiesType_ = type;
  for (const auto& tab : itemViewList_) {
    const FacilityInfo* info = tab->CurFacilityInfo();
    if (info && tab->itemProxy()) tab->Refresh(info->Type() == type);
  }
  RefreshTitle();
}

// The frame without tabs names its one page in its banner.
void FacilitiesWindow::RefreshTitle() {
  if (!txtSingleTitle_) return;
  const FacilityInfo* info = FacilityMgr::Instance().GetFacilityInfo(curFacilitiesType_);
  txtSingleTitle_->SetText(info ? RefLanguage::GetValue(info->refFacility().Des) : std::string());
}

void FacilitiesWindow::InitMsg() {
  if (btnClose_) btnClose_->onClick.Add<&FacilitiesWindow::OnBtnCloseClick>(this);
  if (btnSingleClose_) btnSingleClose_->onClick.Add<&FacilitiesWindow::OnBtnCloseClick>(this);
  Send::RegisterMsg<&FacilitiesWindow::OnChoosePage>(SendType::FacilitiesChoosePage, this);
  Send::RegisterMsg<&FacilitiesWindow::OnLangChange>(SendType::LangChange, this);
}

void FacilitiesWindow::ClearMsg() {
  if (btnClose_) btnClose_->onClick.Remove<&FacilitiesWindow::OnBtnCloseClick>(this);
  if (btnSingleClose_) btnSingleClose_->onClick.Remove<&FacilitiesWindow::OnBtnCloseClick>(this);
  Send::UnregisterMsg<&FacilitiesWindow::OnChoosePage>(SendType::FacilitiesChoosePage, this);
  Send::UnregisterMsg<&FacilitiesWindow::OnLangChange>(SendType::LangChange, this);
}

void FacilitiesWindow::OnPreClose() {
  for (FacilityProxy* page : PagesInCallOrder()) {
    if (page) page->OnClose();
  }
  Send::SendMsg(SendType::CloseWaitWin);
}

void FacilitiesWindow::OnBtnCloseClick() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  CloseWindow();
}

void FacilitiesWindow::OnChoosePage(const MsgArgs& args) {
  const int32_t type = args.Int(0);
  // The check relies on None being the lowest and Ultra the highest enum value. None itself
  // passes, and Choose then ignores it.
  if (type < static_cast<int32_t>(FacilitiesType::None) || type > static_cast<int32_t>(FacilitiesType::Ultra)) {
    engine::Log::Warning("FacilitiesChoosePage: no page " + std::to_string(type));
    return;
  }
  Choose(static_cast<FacilitiesType>(type));
}

void FacilitiesWindow::OnLangChange(const MsgArgs&) {
  for (const auto& tab : itemViewList_) {
    // Passing chosen() back keeps the current page while the caption is fetched again.
    if (tab->CurFacilityInfo() && tab->itemProxy()) tab->Refresh(tab->chosen());
  }
  RefreshTitle();
}

void FacilitiesWindow::OnDestroy() {
  // Destroying the views first lets them disconnect from their buttons before the base class tears
  // down.
  itemViewList_.clear();
  BaseWindow::OnDestroy();
}

}  // namespace lapyard
