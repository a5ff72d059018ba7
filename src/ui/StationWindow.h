#pragma once
// The world map: one row per world in a scroll list, each by its state (current, bought,
// for sale, locked). On the first visit it closes by itself after a few seconds. However
// it closes, it says so once (CloseStationWin), and its timer goes with it, so a timer of
// an earlier opening never closes a later one.

#include <array>
#include <memory>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiImage.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/StationItemView.h"

namespace lapyard {

class StationWindow : public BaseWindowWrapper<StationWindow> {
 public:
  static constexpr std::string_view kName = "StationWindow";
  static constexpr std::string_view kRowTemplate = "Root/SR/content/btnStation";
  static constexpr std::array<ChildNeed, 22> kNeeds = {
      Need<engine::ScrollList>("Root/SR", "ScrollList"),
      Need<engine::VerticalLayout>("Root/SR/content", "VerticalLayout"),
      Need<engine::Button>("Root/SR/content/btnStation", "Button"),
      Need<engine::UiImage>("Root/SR/content/btnStation", "Image"),
      Need<engine::UiImage>("Root/SR/content/btnStation/imgIcon", "Image"),
      Need<engine::RectTransform>("Root/SR/content/btnStation/lock", "RectTransform"),
      Need<engine::UiImage>("Root/SR/content/btnStation/lock/imgProgress/imgFill", "Image"),
      Need<engine::Label>("Root/SR/content/btnStation/lock/imgProgress/txtProgress", "Label"),
      Need<engine::UiImage>("Root/SR/content/btnStation/lock/imgLock", "Image"),
      Need<engine::Label>("Root/SR/content/btnStation/lock/imgLock/Locked", "Label"),
      Need<engine::RectTransform>("Root/SR/content/btnStation/unlock", "RectTransform"),
      Need<engine::Button>("Root/SR/content/btnStation/unlock/btnUnlock", "Button"),
      Need<engine::UiImage>("Root/SR/content/btnStation/unlock/btnUnlock", "Image"),
      Need<engine::UiImage>("Root/SR/content/btnStation/unlock/imgChoose", "Image"),
      Need<engine::Label>("Root/SR/content/btnStation/unlock/txtDes", "Label"),
      Need<engine::Label>("Root/SR/content/btnStation/unlock/txtCost", "Label"),
      Need<engine::Label>("Root/SR/content/btnStation/unlock/txtValue", "Label"),
      Need<engine::Button>("Root/btnClose", "Button"),
      Need<engine::Label>("Root/BG/txtTitle", "Label"),
      Need<engine::RectTransform>("Root/SR/content/btnStation/lock/imgProgress", "RectTransform"),
      Need<engine::RectTransform>("Root/SR", "RectTransform"),
      Need<engine::RectTransform>("Root/SR/content", "RectTransform"),
  };
  static constexpr float kAutoCloseSeconds = 5.0f;

  // The rows in world order; rows are named "btnStation" and the world's index.
  const std::vector<std::unique_ptr<StationItemView>>& rows() const { return rows_; }
  bool autoClosing() const;

 protected:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;
  void OnDestroy() override;

 private:
  void BuildRows();
  StationItemView* MakeRow(size_t index);
  void RefreshRows();
  void OnRowsChange(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);
  void OnBtnClose();
  engine::Routine AutoClose();
  void StopAutoClose();

  engine::ScrollList* scroll_ = nullptr;
  engine::RectTransform* content_ = nullptr;
  engine::VerticalLayout* layout_ = nullptr;
  engine::Button* btnClose_ = nullptr;
  engine::Label* txtTitle_ = nullptr;
  engine::ObjectRef rowTemplate_;
  float cellHeight_ = 0;
  std::vector<std::unique_ptr<StationItemView>> rows_;
  engine::RoutineHandle autoClose_;
};

}  // namespace lapyard
