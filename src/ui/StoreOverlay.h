#pragma once
// The store's own confirm dialog. While our store waits for the player to confirm a
// purchase, this layer dims the game and shows the store's sheet: the product's name, its
// price in the player's currency, and Pay and Cancel. Nothing below takes a tap meanwhile.
// It is the store's, not the game's: no window of the game opens or closes for it, and it
// sits under the advert overlay, above every window.
//
//   StoreOverlay::Install();   // once, after the UI root's canvas joined the UI
//
// Its parts answer to `get ui` and `tap` under "StoreOverlay/" (StoreOverlay/Screen/Dialog/btnPay).

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

class StoreOverlay : public engine::Component {
 public:
  static constexpr std::string_view kName = "StoreOverlay";
  static constexpr std::array<ChildNeed, 6> kNeeds = {
      Need<engine::UiImage>("Screen", "Image"),
      Need<engine::UiImage>("Screen/Dialog", "Image"),
      Need<engine::Label>("Screen/Dialog/txtName", "Label"),
      Need<engine::Label>("Screen/Dialog/txtPrice", "Label"),
      Need<engine::Button>("Screen/Dialog/btnPay", "Button"),
      Need<engine::Button>("Screen/Dialog/btnCancel", "Button"),
  };

  // Made from the template "StoreOverlay" on the UI root, once; null when it cannot be.
  static StoreOverlay* Install();
  static StoreOverlay* Instance() { return instance_; }

  bool shown() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind();
  void Show(bool on);
  void OnBtnPay();
  void OnBtnCancel();

  static inline StoreOverlay* instance_ = nullptr;

  engine::GameObject* screen_ = nullptr;
  engine::Label* txtName_ = nullptr;
  engine::Label* txtPrice_ = nullptr;
  engine::Button* btnPay_ = nullptr;
  engine::Button* btnCancel_ = nullptr;
  engine::Label* txtPay_ = nullptr;
  engine::Label* txtCancel_ = nullptr;
  engine::ObjectRef payRef_;
  engine::ObjectRef cancelRef_;
  std::string shownProduct_;
};

}  // namespace lapyard
