#pragma once
// The in-game screen over the station: a full-screen catcher that hands every tap no
// other element takes to the station (as CtrlDown, CtrlUp and CtrlDrag), the tutorial's
// tap hand and its mask, the top and bottom panels, the layer for tap effects, and two
// looping effects for the speed and the double-gold bonuses (hidden until the bonus
// manager exists; then they follow its two flags every frame).

#include <array>

#include "engine/ui/PointerArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ClickTeach.h"
#include "ui/MaskProxy.h"

namespace lapyard {

class MainWindow : public BaseWindowWrapper<MainWindow> {
 public:
  static constexpr std::string_view kName = "MainWindow";
  static constexpr std::array<ChildNeed, 10> kNeeds = {
      Need<engine::PointerArea>("imgCtrl", "PointerArea"),
      Need<MaskProxy>("Root/Mask", "MaskProxy"),
      Need<engine::UiImage>("Root/Mask/mask", "Image"),
      Need<ClickTeach>("Root/ClickTeach", "ClickTeach"),
      Need<engine::RectTransform>("Root/ClickTeach/Hand", "RectTransform"),
      Need<engine::RectTransform>("Root/TopPanel", "RectTransform"),
      Need<engine::RectTransform>("Root/BottomPanel", "RectTransform"),
      Need<engine::RectTransform>("ClickRoot", "RectTransform"),
      Need<engine::RectTransform>("PS_Gold", "RectTransform"),
      Need<engine::RectTransform>("PS_Speed", "RectTransform"),
  };

  // Where tap effects and the UI's pooled particles go.
  engine::GameObject* clickRoot() const { return clickRoot_.get(); }
  engine::GameObject* psGold() const { return psGold_.get(); }
  engine::GameObject* psSpeed() const { return psSpeed_.get(); }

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

  engine::PointerArea* ctrl_ = nullptr;
  MaskProxy* mask_ = nullptr;
  ClickTeach* clickTeach_ = nullptr;
  engine::ObjectRef clickRoot_, psGold_, psSpeed_;
};

}  // namespace lapyard
