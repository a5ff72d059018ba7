#pragma once
// The waiting-area page of the facilities window: the current world's Queue and Customers,
// each with its upgrade button and, once it has been out of reach for a second, the
// free-upgrade advert. Rows are made on the first open and reused; "wait0" is the queue,
// "wait1" the customers.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "engine/scene/ObjectRef.h"
#include "ui/FacilityProxy.h"
#include "ui/WaitItemView.h"

namespace engine {
class GridLayout;
class RectTransform;
}

namespace lapyard {

class WaitProxy : public FacilityProxy {
 public:
  static constexpr std::string_view kRowTemplate = "Root/part/stationRoot/content/wait";

  void Init() override;
  void OnOpen() override;
  void OnClose() override;

  void RefreshList();
  const std::vector<std::unique_ptr<WaitItemView>>& itemViewList() const { return itemViewList_; }

 protected:
  void Update() override;

 private:
  void OnRefresh(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);

  engine::RectTransform* transListParent_ = nullptr;
  engine::GridLayout* layoutGroup_ = nullptr;
  std::vector<std::unique_ptr<WaitItemView>> itemViewList_;
};

}  // namespace lapyard
