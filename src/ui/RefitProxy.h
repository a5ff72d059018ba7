#pragma once
// The refits page of the facilities window: a scroll list of the current world's refits in
// display order (RefitMgr's sort), rows named "refitting" and the refit's id. Rows are made
// on the first open and reused; the list starts at its top whenever the page shows.

#include <memory>
#include <string_view>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "ui/FacilityProxy.h"
#include "ui/RefitItemView.h"

namespace engine {
class GridLayout;
class RectTransform;
class ScrollList;
}

namespace lapyard {

class RefitProxy : public FacilityProxy {
 public:
  static constexpr std::string_view kRowTemplate = "Root/part/refitRoot/content/refitting";
  static constexpr float kScrollDelay = 0.1f;

  void Init() override;
  void OnOpen() override;
  void OnClose() override;
  void OnEndOpen() override;

  void RefreshList();
  const std::vector<std::unique_ptr<RefitItemView>>& itemViewList() const { return itemViewList_; }
  engine::ScrollList* scrollList() const { return sr_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void OnRefresh(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);
  void ScrollToTop();

  engine::ScrollList* sr_ = nullptr;
  engine::RectTransform* transListParent_ = nullptr;
  engine::GridLayout* layoutGroup_ = nullptr;
  std::vector<std::unique_ptr<RefitItemView>> itemViewList_;
  float scrollIn_ = 0;
};

}  // namespace lapyard
