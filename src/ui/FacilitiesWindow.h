/*
 * Declares the window's template paths, its pages and the state that survives from one open to the
 * next. The pages are held twice: by type, for callers that want a particular one, and in
 * itemProxyList_ by table row, for pairing with tabs. The views in itemViewList_ are owned here,
 * while the pages and controls are plain pointers into the window's object tree. The overridden
 * hooks fill these fields first and connect or release the messages around each open.
 */
#pragma once
// The facilities window: the station's long-term purchases on up to four pages, the
// waiting area, the refits, the super manager and ultra mode. Its tabs are made once, one
// per row of the facility table, and matched with the pages by position; a page's tab
// shows from the open at which its tutorial step is reached. With one tab visible the
// window shows the frame without tabs and its own close button.
//
// Each open chooses the page: a facility revealed at this open, else the page with
// something to buy (the refits or the waiting area, when only one of them has), else the
// page chosen before.

#include <array>
#include <memory>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "core/refdata/RefEnums.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/FacilitiesItemView.h"

namespace lapyard {

// Declarations are enough for the pointers below; turning a page pointer into a FacilityProxy*
// needs the full class, which the .cpp includes.
class FacilityProxy;
class WaitProxy;
class RefitProxy;
class ManagerProxy;
class UltraProxy;

class FacilitiesWindow : public BaseWindowWrapper<FacilitiesWindow> {
 public:
  static constexpr std::string_view kName = "FacilitiesWindow";
  // The pattern for the tabs, looked up from the window's root. It lies under pageRoot, where the
  // copies are placed too, so InitCtrl hides it.
  static constexpr std::string_view kTabTemplate = "Root/mulBG/pageRoot/itemPage";
  // The least number of visible tabs that brings up the frame with tabs.
  static constexpr int SHOW_MUL_PAGE_COUNT = 2;
  // The size must follow the list: too small fails to compile, while too large leaves trailing
  // entries whose present pointer is null. An element that needs two components is listed twice,
  // as btnUpgrade is for its Button and its Image. The paths include those inside the pages, so a
  // change to a page's template belongs here as well.
  static constexpr std::array<ChildNeed, 45> kNeeds = {
      Need<engine::RectTransform>("Root/mulBG/pageRoot", "RectTransform"),
      Need<engine::UiImage>("Root/mulBG/pageRoot/itemPage", "Image"),
      Need<engine::Button>("Root/mulBG/pageRoot/itemPage", "Button"),
      Need<engine::Label>("Root/mulBG/pageRoot/itemPage/txtTitle", "Label"),
      Need<engine::RectTransform>("Root/mulBG", "RectTransform"),
      Need<engine::RectTransform>("Root/singleBG", "RectTransform"),
      Need<engine::Label>("Root/singleBG/txtTitle", "Label"),
      Need<engine::Button>("Root/closeRoot/btnClose", "Button"),
      Need<engine::Button>("Root/closeRoot/btnSingleClose", "Button"),
      Need<engine::RectTransform>("Root/part/stationRoot", "RectTransform"),
      Need<engine::GridLayout>("Root/part/stationRoot/content", "GridLayout"),
      Need<engine::UiImage>("Root/part/stationRoot/content/wait/imgIcon", "Image"),
      Need<engine::Label>("Root/part/stationRoot/content/wait/txtDes", "Label"),
      Need<engine::Label>("Root/part/stationRoot/content/wait/txtValue", "Label"),
      Need<engine::Button>("Root/part/stationRoot/content/wait/btnUpgrade", "Button"),
      Need<engine::UiImage>("Root/part/stationRoot/content/wait/btnUpgrade", "Image"),
      Need<engine::Label>("Root/part/stationRoot/content/wait/btnUpgrade/txtCost", "Label"),
      Need<engine::Button>("Root/part/stationRoot/content/wait/btnAd", "Button"),
      Need<engine::ScrollList>("Root/part/refitRoot", "ScrollList"),
      Need<engine::GridLayout>("Root/part/refitRoot/content", "GridLayout"),
      Need<engine::UiImage>("Root/part/refitRoot/content/refitting/imgIcon", "Image"),
      Need<engine::UiImage>("Root/part/refitRoot/content/refitting/imgArrow", "Image"),
      Need<engine::Label>("Root/part/refitRoot/content/refitting/txtDes", "Label"),
      Need<engine::Label>("Root/part/refitRoot/content/refitting/txtValue", "Label"),
      Need<engine::Button>("Root/part/refitRoot/content/refitting/btnAD", "Button"),
      Need<engine::Button>("Root/part/refitRoot/content/refitting/btnUpgrade", "Button"),
      Need<engine::UiImage>("Root/part/refitRoot/content/refitting/btnUpgrade", "Image"),
      Need<engine::Label>("Root/part/refitRoot/content/refitting/btnUpgrade/txtCost", "Label"),
      Need<engine::Button>("Root/part/refitRoot/content/refitting/btnUpgradeMini", "Button"),
      Need<engine::UiImage>("Root/part/refitRoot/content/refitting/btnUpgradeMini", "Image"),
      Need<engine::Label>("Root/part/refitRoot/content/refitting/btnUpgradeMini/txtCostMini", "Label"),
      Need<engine::Label>("Root/part/managerRoot/txtDes", "Label"),
      Need<engine::Label>("Root/part/managerRoot/txtTip", "Label"),
      Need<engine::Label>("Root/part/managerRoot/imgTimeBG/txtTime", "Label"),
      Need<engine::Button>("Root/part/managerRoot/btnDiamond", "Button"),
      Need<engine::UiImage>("Root/part/managerRoot/btnDiamond", "Image"),
      Need<engine::Label>("Root/part/managerRoot/btnDiamond/free", "Label"),
      Need<engine::Label>("Root/part/managerRoot/btnDiamond/cost/txtDiamond", "Label"),
      Need<engine::Label>("Root/part/ultraRoot/txtDes", "Label"),
      Need<engine::Label>("Root/part/ultraRoot/txtTip", "Label"),
      Need<engine::Label>("Root/part/ultraRoot/imgTime/txtTime", "Label"),
      Need<engine::Button>("Root/part/ultraRoot/btnDiamond", "Button"),
      Need<engine::UiImage>("Root/part/ultraRoot/btnDiamond", "Image"),
      Need<engine::Label>("Root/part/ultraRoot/btnDiamond/free", "Label"),
      Need<engine::Label>("Root/part/ultraRoot/btnDiamond/cost/txtDiamond", "Label"),
  };

  FacilitiesType CurFacilitiesType() const { return curFacilitiesType_; }
  // Ignores None. It does not test whether the type's tab is revealed, which OpenRefresh does
  // before it picks a page for its offers.
  void Choose(FacilitiesType type);

  // Can be shorter than the facility table, since a row without a page gets no tab; identify a
  // view by its facility's type, not by its index.
  const std::vector<std::unique_ptr<FacilitiesItemView>>& itemViewList() const { return itemViewList_; }
  // Holds four entries after InitCtrl, null where the template lacks the page.
  const std::vector<FacilityProxy*>& itemProxyList() const { return itemProxyList_; }
  WaitProxy* waitProxy() const { return waitProxy_; }
  RefitProxy* refitProxy() const { return refitProxy_; }
  ManagerProxy* managerProxy() const { return managerProxy_; }
  UltraProxy* ultraProxy() const { return ultraProxy_; }
  // The frame with tabs shows (more than one facility revealed).
  bool multiPage() const;

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnDestroy() override;

 private:
  template <class P>
  P* AddPage(std::string_view path);
  // Entries may be null. It differs from the tab order in the last two: ultra comes before the
  // manager here.
  std::array<FacilityProxy*, 4> PagesInCallOrder() const;
  // Appends without clearing, so it must run once; a second call would double the tabs.
  void RefreshList();
  void OpenRefresh();
  void RefreshTitle();
  void OnBtnCloseClick();
  // Expects the facility's type as integer argument 0; a value outside the enum's range is logged
  // and dropped.
  void OnChoosePage(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);

  engine::ObjectRef tabTemplate_;
  // Parent of the tabs; without it no tab is made.
  engine::RectTransform* parentRT_ = nullptr;
  WaitProxy* waitProxy_ = nullptr;
  RefitProxy* refitProxy_ = nullptr;
  ManagerProxy* managerProxy_ = nullptr;
  UltraProxy* ultraProxy_ = nullptr;
  // Both buttons share one handler, and OpenRefresh shows just one of them, matching the visible
  // frame.
  engine::Button* btnClose_ = nullptr;
  engine::Button* btnSingleClose_ = nullptr;
  engine::GameObject* mulBG_ = nullptr;
  engine::GameObject* singleBG_ = nullptr;
  engine::Label* txtSingleTitle_ = nullptr;
  std::vector<FacilityProxy*> itemProxyList_;
  // Held by pointer because each view registers its own address with its button; views stored by
  // value would move when the vector grows.
  std::vector<std::unique_ptr<FacilitiesItemView>> itemViewList_;
  // Not reset on close, so the next open can fall back to the last page. Station is the choice
  // until something changes it.
  FacilitiesType curFacilitiesType_ = FacilitiesType::Station;
};

}  // namespace lapyard
