#pragma once
// An on/off switch of the settings page: the button on its object flips one setting, and
// the switch shows it through its icon, its track colour, its caption ("Sound: On") and a
// knob that slides to the left end when on and to the right end when off. The knob jumps
// when the page is shown and slides when the player taps, so a page never opens mid-slide.

#include <array>
#include <string_view>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

class SwitchProxy : public engine::Component {
 public:
  static constexpr float MOVE_POINT_X = 20;
  static constexpr float ANIM_TIME = 0.25f;
  // Below the switch's own object, which carries the Button.
  static constexpr std::array<ChildNeed, 5> kNeeds = {
      Need<engine::Button>("", "Button"),
      Need<engine::UiImage>("imgIcon", "Image"),
      Need<engine::UiImage>("imgChoose", "Image"),
      Need<engine::RectTransform>("imgChoose/imgPoint", "RectTransform"),
      Need<engine::Label>("txtDes", "Label"),
  };

  // The knob's resting place for a state.
  static constexpr float KnobX(bool on) { return on ? -MOVE_POINT_X : MOVE_POINT_X; }

  void Refresh(bool skipAnim);
  // What a tap does; also what the console's "set setting" goes through.
  void Tap();
  bool Sliding() const { return pointTW.IsActive(); }

 protected:
  struct Look {
    std::string_view BtnName;
    std::string_view OnName;
    std::string_view OffName;
    std::string_view colorOn;
    std::string_view colorOff;
  };
  explicit SwitchProxy(const Look& look) : look_(look) {}

  virtual bool IsOn() const = 0;
  virtual void Set(bool on) = 0;
  virtual void AfterTap() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnLangChange(const MsgArgs& args);
  void ShowCaption();

  Look look_;
  engine::Button* btn_ = nullptr;
  engine::UiImage* imgIcon_ = nullptr;
  engine::UiImage* imgChoose_ = nullptr;
  engine::RectTransform* imgPoint_ = nullptr;
  engine::Label* txtDes_ = nullptr;
  engine::Tween pointTW;
};

// Music and sounds; the click is heard after switching, so only when they were turned on.
class SoundProxy final : public SwitchProxy {
 public:
  SoundProxy() : SwitchProxy({"Sound", "soundOn", "soundOff", "3CCF3CFF", "B8D8E4FF"}) {}

 protected:
  bool IsOn() const override;
  void Set(bool on) override;
  void AfterTap() override;
};

class VibrateProxy final : public SwitchProxy {
 public:
  VibrateProxy() : SwitchProxy({"Vibration", "vibrateOn", "vibrateOff", "3CCF3CFF", "B8D8E4FF"}) {}

 protected:
  bool IsOn() const override;
  void Set(bool on) override;
};

}  // namespace lapyard
