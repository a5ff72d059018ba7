#pragma once
// One customer's figure: follows its record along the path, hides while the customer is
// inside or riding a car, walks or stands as the record does (at the customers' walking
// speed), waves now and then while standing, and shows a nitro while a tap boost speeds
// the walkers up. Sits on the root of a pooled "Human/Human0".

#include <array>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
struct Material;
class MeshRenderer;
}  // namespace engine

namespace lapyard {

class FigureAnimator;
class HumanInfo;

class HumanItemView : public engine::Component {
 public:
  // The look that wears the cap.
  static constexpr int kCapLook = 2;
  // Seconds, in speed-scaled standing time, between two idle gestures.
  static constexpr float kIdleMin = 2.0f;
  static constexpr float kIdleMax = 4.0f;

  // Finds the figure's parts.
  void Init();
  void SetData(HumanInfo* record);
  void ClearData();

  HumanInfo* humanInfo() const { return humanInfo_; }
  FigureAnimator* animator() const { return animator_; }
  engine::GameObject* humanGO() const { return humanGO_.get(); }
  engine::GameObject* nitroGO() const { return nitroGO_.get(); }
  engine::GameObject* manTR() const { return manTR_.get(); }
  engine::MeshRenderer* mr() const { return mr_; }
  float curTime() const { return curTime_; }
  float waitTime() const { return waitTime_; }
  bool isIdleAnim() const { return isIdleAnim_; }

 protected:
  void Update() override;

 private:
  void SyncPos();
  void UpdateAnim(float dt);
  void SetLook(int skinID);

  static constexpr size_t kMaxParts = 8;

  HumanInfo* humanInfo_ = nullptr;
  FigureAnimator* animator_ = nullptr;
  engine::ObjectRef nitroGO_, humanGO_, manTR_, capGO_;
  engine::MeshRenderer* mr_ = nullptr;
  // Every renderer of the figure: all wear the look's material.
  std::array<engine::MeshRenderer*, kMaxParts> parts_{};
  size_t partCount_ = 0;
  float curTime_ = 0.0f;
  float waitTime_ = 0.0f;
  bool isIdleAnim_ = true;
  bool released_ = true;
};

}  // namespace lapyard
