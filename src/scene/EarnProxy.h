#pragma once
// The floating earned amount: "+" and the amount in the game's units, shown at a point,
// rising 6 units over a second while it fades out in the last 0.35 s, then given back to
// the pool. Sits on the pooled object "txtEarn" of group "Env" with a 3-D text on the
// same object. Rise, fade and recycle are one sequence on the object: the pool kills an
// object's tweens when it takes it back, so a fade can never outlive its text and reach
// the next amount shown by the same object.
//
// The text is sized by its distance to the main camera, so it stands the same share of the
// picture in every world's framing. Amounts that come close together (a wave of cars passing
// the reward point) start in different lanes, so each reads on its own.
//
//   EarnProxy::Show(45.0);   // a lap paid 45 gold: "+45" rises over the reward point's booth

#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class TextMesh;
}

namespace lapyard {

class EarnProxy : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EarnProxy";
  static constexpr glm::vec3 SpawnPos{81.5f, 12.3f, -9.7f};
  static constexpr float MOVE_TIME = 1.0f;
  static constexpr float END_HEIGH = 6.0f;
  // When the fade starts, in seconds after the start.
  static constexpr float FADE_DELAY = 0.65f;
  static constexpr float FADE_TIME = MOVE_TIME - FADE_DELAY;
  // A capital letter's height as a share of the picture's height.
  static constexpr float kScreenShare = 0.03f;
  // Where a text starts in each lane, in letter heights across (the picture's right) and up:
  // side by side a little higher each, never lower, as the booth and the ground are below.
  static constexpr int kLaneCount = 4;
  static constexpr glm::vec2 kLanes[kLaneCount] = {{0.0f, 0.0f}, {3.6f, 0.7f}, {-3.6f, 1.4f}, {0.0f, 2.2f}};

  void SetData(double num) { SetData(num, SpawnPos); }
  void SetData(double num, const glm::vec3& position);

  // A text from the pool at SpawnPos; null when the template is missing (logged).
  static EarnProxy* Show(double num);
  static EarnProxy* Show(double num, const glm::vec3& position);
  static void Register();

  // The lanes are shared by every text; a fresh game starts them empty.
  static void ResetLanes();

  engine::TextMesh* txtEarn() const { return txtEarn_; }
  double lastNum() const { return lastNum_; }

 protected:
  void Awake() override;

 private:
  engine::TextMesh* txtEarn_ = nullptr;
  double lastNum_ = -1;
  int lane_ = -1;  // the lane this text took last, while it still holds it
  double laneStamp_ = 0;

  static int PickLane(double now, float freeAfter);
  static inline double laneTime_[kLaneCount] = {-1e9, -1e9, -1e9, -1e9};
};

}  // namespace lapyard
