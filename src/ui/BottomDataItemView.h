#pragma once
// One statistic button of the bottom panel (speed, price or car of the current world): its
// icon, caption, value and cost, the blue look with the arrow while the next level can be
// bought and the grey look while it cannot. A press buys through the statistic's own
// checks; the change messages that follow refresh the panel.
//
// The texts are rebuilt only when the level, the statistic or the language changed, and
// the look only when affordability did: gold changes on every lap. The template's texts
// shrink to fit their boxes, for the long words of some languages.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class UiImage;
}  // namespace engine

namespace lapyard {

class BottomDataInfo;

class BottomDataItemView {
 public:
  static constexpr std::string_view kUnlockSprite = "bottomUnlock";
  static constexpr std::string_view kLockSprite = "bottomLock";

  // Finds the button's children, hides the arrow and connects the press.
  explicit BottomDataItemView(engine::GameObject& item);
  ~BottomDataItemView();
  BottomDataItemView(const BottomDataItemView&) = delete;
  BottomDataItemView& operator=(const BottomDataItemView&) = delete;

  // Binds the statistic (none: nothing more); the car's button shows at once.
  void SetData(BottomDataInfo* info);
  void Refresh();
  // Texts again on the next Refresh, whatever the level says (a new language).
  void Invalidate() { shownLevel_ = -1; }
  // Enabled, blue and with the arrow exactly when can.
  void SetActive(bool can);
  void ClearData();
  void ShowActive();

  BottomDataInfo* DataInfo() const { return dataInfo_; }
  engine::GameObject* itemGo() const { return item_.get(); }
  engine::RectTransform* rt() const { return rt_; }

 private:
  void OnBtnDataClick();

  engine::ObjectRef item_;
  engine::RectTransform* rt_ = nullptr;
  engine::Button* btnData_ = nullptr;
  engine::UiImage* imgBG_ = nullptr;
  engine::UiImage* imgIcon_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Label* txtUpgrade_ = nullptr;
  engine::Label* txtCost_ = nullptr;
  engine::Label* txtValue_ = nullptr;
  engine::ObjectRef imgArrow_;
  BottomDataInfo* dataInfo_ = nullptr;

  // What the texts were built from (the level and the price, which also follows the world
  // cost setting), and the look shown (-1: none yet).
  int shownLevel_ = -1;
  double shownCost_ = -1;
  int shownCan_ = -1;
};

}  // namespace lapyard
