#pragma once
// The flying bonus ("Root/BottomPanel/btnFlyBonus" of the main window): a gift that comes in
// from the right when the bonus manager sends one, roams between five targets over the
// station, tilting as it goes, and leaves again after 45 s. It shows the gold it pays
// ("+1.2K") and, when it needs an advertisement, how many times more that is than a free one
// ("X5"). A tap on a free one collects it; on another it asks first (FlyConfirmWindow).
// Every stop, whatever caused it, posts ResetFlyBonus once, so the manager schedules the
// next flyer.
//
// Positions are points of UiWorldFrame, fitted anew to the screen at every move, so the
// flyer keeps inside the free band on every device shape. Each flight's path is worked out
// once when it starts, and the wait between two roaming moves is a countdown of this
// component: a flyer on screen allocates nothing per frame.

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/ChildNeeds.h"
#include "ui/UiWorldFrame.h"

namespace engine {
class Random;
}

namespace lapyard {

class FlyBonusProxy : public engine::Component {
 public:
  // A roaming flight, the pause after it, and the time on screen before leaving.
  static constexpr float ANIM_TIME = 4.0f;
  static constexpr float WAIT_TIME = 3.0f;
  static constexpr float REWARD_DISAPPEAR_TIME = 45.0f;
  static constexpr float ENTER_TIME = 2.0f;
  static constexpr float LEAVE_TIME = 2.0f;
  static constexpr float TILT_TIME = 0.25f;
  static constexpr float TILT_DEGREES = -45.0f;
  static constexpr int SKIN_COUNT = 4;
  static constexpr int PATH_POINTS = 5;
  // Paths lift the start's height by this and wiggle by up to ±0.15 around it.
  static constexpr float PATH_LIFT = 1.2f;
  static constexpr float WIGGLE_MIN = 0.05f;
  static constexpr float WIGGLE_MAX = 0.15f;

  // Where it comes from and leaves to (mirrored to the left when it heads that way).
  static constexpr glm::vec2 spawnPos{4.0f, 0.0f};
  static constexpr std::array<glm::vec2, 5> posList = {
      {{-2.0f, -1.0f}, {0.0f, 0.0f}, {0.0f, -2.5f}, {2.0f, 3.0f}, {2.0f, -3.0f}}};
  // posList[3], the target before the first draw.
  static constexpr int kFirstTarget = 3;

  // Below the flyer ("" is the flyer itself).
  static constexpr std::array<ChildNeed, 8> kNeeds = {{
      Need<FlyBonusProxy>("", "FlyBonusProxy"),
      Need<engine::Button>("", "Button"),
      Need<engine::RectTransform>("", "RectTransform"),
      Need<engine::Label>("txtGold", "Label"),
      Need<engine::RectTransform>("imgIcon", "RectTransform"),
      Need<engine::UiImage>("imgIcon/imgIcon", "Image"),
      Need<engine::RectTransform>("imgIcon/imgAD", "RectTransform"),
      Need<engine::Label>("imgIcon/imgAD/txt", "Label"),
  }};

  using Path = std::array<glm::vec2, PATH_POINTS>;

  void Init();
  void OnOpen();
  void OnClose();

  // "X" and how many times a free flyer's share fits into a whole one, worked out in single
  // precision as the tuning gives it (0.2 is "X5", 0.25 "X4"); "X1" for a share that is
  // not a positive number.
  static std::string BadgeText(float freeMultiplier);
  // n points from start towards end: the first at start's x and lifted height, then even
  // steps across, each a little above or below that height in turn, and end last.
  static Path GetMovePath(glm::vec2 start, glm::vec2 end, engine::Random& random);

  // What the flyer is doing, for tests and the console.
  bool shown() const;
  bool isFree() const { return isFree_; }
  int SkinIndex() const { return skinIndex_; }
  int dir() const { return dir_; }
  bool isRecycle() const { return isRecycle_; }
  // posList index of the current roaming target.
  int targetIndex() const { return target_; }
  glm::vec2 repePos() const { return posList[static_cast<size_t>(target_)]; }
  // A roaming move is due once the wait after the current flight has run.
  bool roaming() const { return roamWait_ > 0.0f; }
  // Where the flyer is, in the frame's units, as of the latest layout.
  glm::vec2 FramePosition() const;
  UiWorldFrame Frame() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OnShowFlyBonus(const MsgArgs& args);
  void OnCheckADReady(const MsgArgs& args);
  void OnSuperMgrClickFly(const MsgArgs& args);
  void OnClick();

  void Appear(bool free);
  void Reset();
  void RandomPos();
  void SetRotation(int d);
  void RepeMove();
  void Recycle();
  void StopAnim();
  void KillTweens();
  engine::Tween Fly(const Path& path, float seconds);
  glm::vec3 ToLocal(const UiWorldFrame& frame, glm::vec2 point) const;
  void Connect(bool on);

  engine::Button* btnReward_ = nullptr;
  engine::RectTransform* rt_ = nullptr;
  engine::RectTransform* parentRT_ = nullptr;
  engine::RectTransform* canvasRT_ = nullptr;
  engine::RectTransform* bandBottomRT_ = nullptr;
  engine::RectTransform* bandTopRT_ = nullptr;
  engine::Label* txtGold_ = nullptr;
  engine::Label* txtAD_ = nullptr;
  engine::UiImage* imgIcon_ = nullptr;
  engine::RectTransform* adRT_ = nullptr;

  int skinIndex_ = 0;
  bool isFree_ = false;
  int dir_ = 1;
  double startTime_ = 0;
  int target_ = kFirstTarget;
  bool isRecycle_ = false;
  float roamWait_ = 0.0f;
  engine::Tween moveTW_, repeTW_, tiltTW_;
  bool connected_ = false;
};

}  // namespace lapyard
