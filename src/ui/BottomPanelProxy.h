#pragma once
// The lower part of the in-game screen ("Root/BottomPanel" of the main window): the three
// statistic buttons of the current world (speed, price, car; the car's from the start, the
// other two once tutorial step 2 is reached), and the facility buttons, each sliding in from
// the screen's edge when its tutorial step comes: facilities (step 4), shop and remove-ads
// (step 5, once the shop exists), world map (step 8) and orders (step 11, once orders exist
// and when they are switched on). A step's
// hand points at its button while the step is current, and a red point says something can
// be bought behind it. The repair button slides in while the road is damaged, and two timer
// tips show the time left of the super manager and of ultra mode.
//
// A step that comes while the main window is closed is not lost: every open shows each
// button whose step may show and was not taught yet, as if the notice came then.

#include <array>
#include <memory>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "core/bus/Send.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/BottomDataItemView.h"
#include "ui/ChildNeeds.h"
#include "ui/FlyBonusProxy.h"

namespace lapyard {

class TeachInfo;

class BottomPanelProxy : public engine::Component {
 public:
  static constexpr float showRightPos = 315;
  static constexpr float hideRightPos = 450;
  static constexpr float showLeftPos = -315;
  static constexpr float hideLeftPos = -450;
  static constexpr float moveTime = 0.65f;
  static constexpr float tipShowX = 284;
  static constexpr float tipHideX = 450;
  static constexpr float tipMoveTime = 0.25f;
  // Where the statistic buttons' copies come from.
  static constexpr std::string_view kItemTemplate = "content/btnBottom";

  // Below "Root/BottomPanel" ("" is the panel itself).
  static constexpr std::array<ChildNeed, 30> kNeeds = {
      Need<BottomPanelProxy>("", "BottomPanelProxy"),
      Need<engine::RectTransform>("content", "RectTransform"),
      Need<engine::Button>("content/btnBottom", "Button"),
      Need<engine::UiImage>("content/btnBottom/imgBG", "Image"),
      Need<engine::UiImage>("content/btnBottom/imgArrow", "Image"),
      Need<engine::UiImage>("content/btnBottom/imgIcon", "Image"),
      Need<engine::Label>("content/btnBottom/txtDes", "Label"),
      Need<engine::Label>("content/btnBottom/txtUpgrade", "Label"),
      Need<engine::Label>("content/btnBottom/txtUpgrade/txtCost", "Label"),
      Need<engine::Label>("content/btnBottom/txtValue", "Label"),
      Need<engine::RectTransform>("btnFlyBonus", "RectTransform"),
      Need<FlyBonusProxy>("btnFlyBonus", "FlyBonusProxy"),
      Need<engine::Button>("btnWorld", "Button"),
      Need<engine::RectTransform>("btnWorld/hand", "RectTransform"),
      Need<engine::UiImage>("btnWorld/imgNew", "Image"),
      Need<engine::Button>("btnWait", "Button"),
      Need<engine::RectTransform>("btnWait/hand", "RectTransform"),
      Need<engine::UiImage>("btnWait/imgNew", "Image"),
      Need<engine::Button>("btnRepair", "Button"),
      Need<engine::RectTransform>("btnRepair/hand", "RectTransform"),
      Need<engine::Button>("btnOrder", "Button"),
      Need<engine::RectTransform>("btnOrder/hand", "RectTransform"),
      Need<engine::UiImage>("btnOrder/imgNew", "Image"),
      Need<engine::Button>("btnPurch", "Button"),
      Need<engine::RectTransform>("NoAds", "RectTransform"),
      Need<engine::Button>("NoAds/btnNoAds", "Button"),
      Need<engine::RectTransform>("managerTip", "RectTransform"),
      Need<engine::Label>("managerTip/txtTime", "Label"),
      Need<engine::RectTransform>("ultraTip", "RectTransform"),
      Need<engine::Label>("ultraTip/txtTime", "Label"),
  };

  BottomPanelProxy();
  ~BottomPanelProxy() override;

  void Init();
  void OnOpen();
  void OnClose();

  const std::vector<std::unique_ptr<BottomDataItemView>>& itemViews() const { return itemViewList_; }

 protected:
  void OnDestroy() override;

 private:
  // A button that slides along X, with the slide kept so the next one can stop it.
  struct Slider {
    engine::ObjectRef go;
    engine::RectTransform* rt = nullptr;
    engine::Tween tween;
    bool shown() const;
    void SetShown(bool on);
  };
  // A timer tip, with the state it is heading for (shown or hidden) and the whole second
  // its text shows, so a message every frame builds no text.
  struct TimerTip {
    Slider slide;
    engine::Label* txtTime = nullptr;
    bool wanted = false;
    long long shownSecond = -1;
  };

  void FindControls();
  void RefreshTip();
  void RefreshBtn();
  void RefreshList();
  void RefreshView();
  void RefreshReadPoint();
  void RefreshNoAds();
  void ShowBottom();
  void ShowPendingTeach();
  void HandleTeach(const TeachInfo* step);
  void ShowBtn(const TeachInfo* s, TeachInfo* step, Slider& element, float hideX, float showX);
  void RefreshHands();
  void Slide(Slider& element, float to, float seconds);
  void SlideRepairIn();
  void SlideRepairOut();
  void OnRepairSlideDone();
  void RefreshTipTime(TimerTip& tip, float seconds);
  void OnTipSlideDone(TimerTip& tip);
  void ConnectButtons(bool on);
  void RegisterMsgs(bool on);
  template <auto Method>
  void Hook(SendType type, bool on) {
    if (on) Send::RegisterMsg<Method>(type, this);
    else Send::UnregisterMsg<Method>(type, this);
  }
  bool OrderShown() const;

  void OnBtnWorld();
  void OnBtnWait();
  void OnBtnOrder();
  void OnBtnPurch();
  void OnBtnRepair();
  void OnBtnNoAd();

  void OnGoldChange(const MsgArgs& args);
  void OnRedPointChange(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);
  void OnBottomDataChange(const MsgArgs& args);
  void OnCanShowTeach(const MsgArgs& args);
  void OnSetStationTip(const MsgArgs& args);
  void OnSaboteurDestroy(const MsgArgs& args);
  void OnClearSaboteur(const MsgArgs& args);
  void OnSuperMgrTimeChange(const MsgArgs& args);
  void OnUltraTimeChange(const MsgArgs& args);
  void OnSuperMgrClickData(const MsgArgs& args);
  void OnSuperMgrClickWait(const MsgArgs& args);
  void OnSuperMgrClickOrder(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);
  void OnRemoveAd(const MsgArgs& args);

  engine::ObjectRef itemTemplate_;
  engine::ObjectRef transListParent_;
  engine::ObjectRef flyBonus_;
  FlyBonusProxy* flyBonusProxy_ = nullptr;
  Slider world_, wait_, repair_, order_, purch_, noAds_;
  engine::Button* btnWorld_ = nullptr;
  engine::Button* btnWait_ = nullptr;
  engine::Button* btnRepair_ = nullptr;
  engine::Button* btnOrder_ = nullptr;
  engine::Button* btnPurch_ = nullptr;
  engine::Button* btnNoAd_ = nullptr;
  engine::ObjectRef btnNoAdGo_;
  engine::ObjectRef fingerWorld_, handFacility_, handRepair_, handOrder_;
  engine::ObjectRef imgWaitNew_, imgOrderNew_, imgStationNew_;
  TimerTip managerTip_, ultraTip_;

  TeachInfo* teachBottom_ = nullptr;
  TeachInfo* teachWait_ = nullptr;
  TeachInfo* teachSkin_ = nullptr;
  TeachInfo* teachRefit_ = nullptr;
  TeachInfo* teachWorld_ = nullptr;
  TeachInfo* teachOrder_ = nullptr;
  TeachInfo* teachManager_ = nullptr;
  TeachInfo* teachUltra_ = nullptr;

  std::vector<std::unique_ptr<BottomDataItemView>> itemViewList_;
  // Where the repair button is heading: a change that arrives during a slide is taken up
  // when the slide ends.
  bool repairWanted_ = false;
  bool inited_ = false;
};

}  // namespace lapyard
