#pragma once
// The walk cycle and the idle gesture of a customer's figure, made in code: the legs swing
// from the hips and the arms against them, the body bobs twice a stride; standing, it
// breathes, and on the "Idle" trigger it fidgets: a quick wave, and the next time a shrug
// with a shift of its weight, in turn. Parameters as an animation controller has
// them: the bool "Walk", the trigger "Idle" and a playback speed that scales all of it.
// Starting and stopping blend over a few frames so a queue that moves up does not snap.
//
// Sits on "people"; poses "man" (bob and sway) and its children "ArmL", "ArmR", "LegL",
// "LegR" (swing about x). Missing children are skipped.
//
// Template fields (all optional): strideRate (strides per second at speed 1), legSwing and
// armSwing (degrees), bob (units).

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class FigureAnimator : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "FigureAnimator";
  // Seconds, at speed 1, of a gesture: short, as it comes every few seconds of standing.
  static constexpr float kIdleTime = 0.4f;
  // Seconds (unscaled by speed) to blend between standing and walking.
  static constexpr float kBlendTime = 0.15f;

  float speed = 1.0f;
  float strideRate = 4.6f;
  float legSwing = 32.0f;
  float armSwing = 28.0f;
  float bob = 0.14f;

  // Unknown names log a warning and change nothing.
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  void SetTrigger(std::string_view trigger);

  bool walking() const { return walk_; }
  // 0 standing .. 1 walking.
  float walkBlend() const { return blend_; }
  // A gesture is playing; waving() when it is the wave.
  bool gesturing() const { return gesture_ >= 0.0f; }
  bool waving() const { return gesturing() && !shrug_; }
  float phase() const { return phase_; }

  // Advances by seconds of game time and poses the figure.
  void Advance(float seconds);

  static void Register();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Collect();
  void Pose();

  engine::ObjectRef man_, armL_, armR_, legL_, legR_;
  bool walk_ = false;
  float blend_ = 0.0f;
  float phase_ = 0.0f;    // radians of the stride
  float breath_ = 0.0f;   // radians of the standing sway
  float gesture_ = -1.0f; // seconds into the wave; < 0 when none
  bool shrug_ = true;      // the gesture playing (or the last one) is the shrug
  bool rested_ = false;   // the rest pose is set and nothing moves but the breathing
};

}  // namespace lapyard
