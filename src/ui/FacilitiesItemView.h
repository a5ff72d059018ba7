#pragma once
// One tab of the facilities window: its facility and the page it selects. A tab lacking
// either says so and stays as it is.

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}

namespace lapyard {

class FacilityInfo;
class FacilityProxy;

class FacilitiesItemView {
 public:
  static constexpr std::string_view kNullData = "facilityInfo or itemProxy is null!";

  // Finds the tab's image, button and caption and connects the button.
  void Bind(engine::GameObject& tab);
  ~FacilitiesItemView();

  void SetData(FacilityInfo* info, FacilityProxy* proxy);
  // Caption by language, colours by choice; the page is active exactly when chosen.
  void Refresh(bool choose);

  engine::GameObject* gameObject() const { return itemGO_.get(); }
  FacilityInfo* CurFacilityInfo() const { return info_; }
  FacilityProxy* itemProxy() const { return proxy_; }
  bool chosen() const { return chosen_; }

 private:
  void OnBtnClick();

  engine::ObjectRef itemGO_;
  engine::UiImage* imgPage_ = nullptr;
  engine::Button* btnClick_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  FacilityInfo* info_ = nullptr;
  FacilityProxy* proxy_ = nullptr;
  bool chosen_ = false;
};

}  // namespace lapyard
