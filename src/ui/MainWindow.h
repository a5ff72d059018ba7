#pragma once
// The in-game screen over the station: a full-screen catcher that hands every tap no
// other element takes to the station (as CtrlDown, CtrlUp and CtrlDrag), the tutorial's
// tap hand and its mask, the top and bottom panels, the layer for tap effects, and two
// looping effects for the speed and the double-gold bonuses (hidden until the bonus
// manager exists; then they follow its two flags every frame). A tap effect is a ring and
// a burst of sparks under ClickRoot (CreateClickEffect [0: pointer to a glm::vec2 in canvas
// units from the bottom-left, or 0, 1: float x, y]; CreateAutoClickEffect [0: pointer to
// the button's RectTransform], at the button's centre).

#include <array>

#include "engine/ui/PointerArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ClickTeach.h"
#include "ui/MaskProxy.h"
#include "ui/TopPanelProxy.h"

namespace lapyard {

class MainWindow : public BaseWindowWrapper<MainWindow> {
 public:
  static constexpr std::string_view kName = "MainWindow";
  static constexpr std::array<ChildNeed, 13> kNeeds = {
      Need<engine::PointerArea>("imgCtrl", "PointerArea"),
      Need<MaskProxy>("Root/Mask", "MaskProxy"),
      Need<engine::UiImage>("Root/Mask/mask", "Image"),
      Need<ClickTeach>("Root/ClickTeach", "ClickTeach"),
      Need<engine::RectTransform>("Root/ClickTeach/Hand", "RectTransform"),
      Need<engine::RectTransform>("Root/TopPanel", "RectTransform"),
      Need<TopPanelProxy>("Root/TopPanel", "TopPanelProxy"),
      Need<engine::RectTransform>("Root/BottomPanel", "RectTransform"),
      Need<engine::RectTransform>("ClickRoot", "RectTransform"),
      Need<engine::UiParticles>("ClickRoot/fxRing", "UiParticles"),
      Need<engine::UiParticles>("ClickRoot/fxSparks", "UiParticles"),
      Need<engine::RectTransform>("PS_Gold", "RectTransform"),
      Need<engine::RectTransform>("PS_Speed", "RectTransform"),
  };

  // Where tap effects and the UI's pooled particles go.
  engine::GameObject* clickRoot() const { return clickRoot_.get(); }
  engine::GameObject* psGold() const { return psGold_.get(); }
  engine::GameObject* psSpeed() const { return psSpeed_.get(); }
  TopPanelProxy* topPanel() const { return topPanel_; }
  // The gold balance, where flying coins land; null without the top panel.
  engine::RectTransform* GetGoldRT() const { return topPanel_ ? topPanel_->CurGoldRT() : nullptr; }
  // A tap effect at a canvas point (units from the bottom-left).
  void ShowClickEffect(glm::vec2 canvasPoint);

 protected:
  void InitCtrl() override;
  void OnOpen() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnCtrlDown(const engine::PointerData& d);
  void OnCtrlUp(const engine::PointerData& d);
  void OnCtrlDrag(const engine::PointerData& d);
  void OnCreateClickEffect(const MsgArgs& args);
  void OnCreateAutoClickEffect(const MsgArgs& args);

  engine::PointerArea* ctrl_ = nullptr;
  MaskProxy* mask_ = nullptr;
  ClickTeach* clickTeach_ = nullptr;
  TopPanelProxy* topPanel_ = nullptr;
  engine::UiParticles* fxRing_ = nullptr;
  engine::UiParticles* fxSparks_ = nullptr;
  engine::ObjectRef clickRoot_, psGold_, psSpeed_;
};

}  // namespace lapyard
