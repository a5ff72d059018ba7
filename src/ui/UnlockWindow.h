#pragma once
// Announces a new road level or a refit just bought (or granted its super upgrade). Every
// way of closing it tells the station to show the refit: that one refit animates in, or,
// when the opening was marked (the automatic buyer, several refits at once), the world's
// whole refit view refreshes.
//
//   if (UnlockWindow* w = UnlockWindow::Instance()) w->SetData(refit, false);
//   WindowMgr::Instance().OpenWindow<UnlockWindow>();

#include <array>

#include "economy/ScreenLinks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"

namespace lapyard {

class UnlockWindow : public BaseWindowWrapper<UnlockWindow> {
 public:
  static constexpr std::string_view kName = "UnlockWindow";
  static constexpr std::array<ChildNeed, 8> kNeeds = {
      Need<engine::Label>("Root/content/txtDes", "Label"),
      Need<engine::UiImage>("Root/content/imgNew", "Image"),
      Need<engine::UiImage>("Root/content/imgSuper", "Image"),
      Need<engine::UiImage>("Root/content/imgIcon", "Image"),
      Need<engine::Button>("btnBottomClose", "Button"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Button>("Root/btnSure", "Button"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
  };

  void SetData(UnlockType type);
  void SetData(RefitInfo* refitInfo, bool isSuper);
  // Marks this opening: its close refreshes every refit of the world.
  void IsSuperOpne();

  // What ScreenLinks asks for: fill and open.
  static void Show(UnlockType type, RefitInfo* refit, UnlockWinMode mode);

  UnlockType unlockType() const { return type_; }
  const RefitInfo* refit() const { return refit_; }
  bool markedSuper() const { return isSuperOpen_; }

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;

 private:
  void OnBtnClose();
  void ShowBadges(bool isNew, bool isSuper);

  engine::Label* txtDes_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::UiImage* imgNew_ = nullptr;
  engine::UiImage* imgSuper_ = nullptr;
  engine::UiImage* imgIcon_ = nullptr;
  std::array<engine::Button*, 3> closers_{};

  UnlockType type_ = UnlockType::Road;
  RefitInfo* refit_ = nullptr;
  bool isSuperOpen_ = false;
};

}  // namespace lapyard
