#include "scene/FigureAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "scene/HumanFigure.h"

namespace lapyard {
namespace {

constexpr float kTwoPi = glm::two_pi<float>();
constexpr std::string_view kWalk = "Walk";
constexpr std::string_view kIdle = "Idle";

// A turn about x (the swing), then about z (out to the side), in degrees: the scene's
// order of Euler angles for a rotation without yaw.
void Turn(const engine::ObjectRef& ref, float pitch, float roll = 0.0f) {
  engine::GameObject* o = ref.get();
  if (!o) return;
  glm::quat q = glm::angleAxis(glm::radians(pitch), glm::vec3(1.0f, 0.0f, 0.0f));
  if (roll != 0.0f) q = q * glm::angleAxis(glm::radians(roll), glm::vec3(0.0f, 0.0f, 1.0f));
  o->SetLocalRotation(q);
}

// 0 → 1 → 0 over the clip, soft at both ends.
float Hump(float t) {
  const float s = std::sin(glm::pi<float>() * std::clamp(t, 0.0f, 1.0f));
  return s * s;
}

}  // namespace

void FigureAnimator::Awake() { Collect(); }

void FigureAnimator::Collect() {
  engine::GameObject& self = gameObject();
  engine::GameObject* man = self.FindChild("man");
  man_ = man ? man->Ref() : engine::ObjectRef{};
  auto child = [man](const char* name) {
    engine::GameObject* o = man ? man->FindChild(name) : nullptr;
    return o ? o->Ref() : engine::ObjectRef{};
  };
  armL_ = child("ArmL");
  armR_ = child("ArmR");
  legL_ = child("LegL");
  legR_ = child("LegR");
}

void FigureAnimator::SetBool(std::string_view parameter, bool value) {
  if (parameter != kWalk) {
    engine::Log::Warning("FigureAnimator: no bool \"" + std::string(parameter) + "\"");
    return;
  }
  walk_ = value;
  // Gestures are for standing: walking off ends one.
  if (value) gesture_ = -1.0f;
}

bool FigureAnimator::GetBool(std::string_view parameter) const { return parameter == kWalk && walk_; }

void FigureAnimator::SetTrigger(std::string_view trigger) {
  if (trigger != kIdle) {
    engine::Log::Warning("FigureAnimator: no trigger \"" + std::string(trigger) + "\"");
    return;
  }
  if (walk_) return;
  gesture_ = 0.0f;
  shrug_ = !shrug_;
}

void FigureAnimator::Update() { Advance(engine::Time().deltaTime); }

void FigureAnimator::Advance(float seconds) {
  if (!(seconds > 0.0f)) return;
  const float scaled = seconds * std::max(speed, 0.0f);
  const float step = seconds / kBlendTime;
  blend_ = walk_ ? std::min(1.0f, blend_ + step) : std::max(0.0f, blend_ - step);
  // The stride runs on while the figure slows down, so the legs come to rest mid-swing
  // smoothly rather than jumping back to the start.
  if (blend_ > 0.0f) phase_ = std::fmod(phase_ + scaled * strideRate * kTwoPi * 0.5f, kTwoPi);
  breath_ = std::fmod(breath_ + scaled * kTwoPi * 0.35f, kTwoPi);
  if (gesture_ >= 0.0f) {
    gesture_ += scaled;
    if (gesture_ >= kIdleTime) gesture_ = -1.0f;
  }
  Pose();
}

void FigureAnimator::Pose() {
  // At rest only the breathing moves; the limbs keep the rest pose set when the figure
  // came to rest, which spares the queue's standing figures most of the work.
  const bool still = blend_ == 0.0f && gesture_ < 0.0f;
  if (still && rested_) {
    if (engine::GameObject* man = man_.get()) man->SetLocalPosition({0.0f, 0.025f * std::sin(breath_), 0.0f});
    return;
  }
  rested_ = still;
  const float s = std::sin(phase_);
  const float legs = legSwing * s * blend_;
  const float arms = armSwing * s * blend_;
  // The wave: the right arm rises out to the side and waves; the body leans a little away.
  // The shrug: both arms lift a little from the sides while the body sways onto one foot.
  const float g = gesture_ >= 0.0f ? Hump(gesture_ / kIdleTime) : 0.0f;
  const float wave = shrug_ ? 0.0f : g;
  const float shrug = shrug_ ? g : 0.0f;
  const float flutter = wave > 0.0f ? std::sin(gesture_ / kIdleTime * kTwoPi * 2.0f) * 16.0f * wave : 0.0f;

  if (engine::GameObject* man = man_.get()) {
    const float stand = 1.0f - blend_;
    const float lift = bob * std::fabs(std::sin(phase_)) * blend_ + 0.025f * std::sin(breath_) * stand;
    man->SetLocalPosition({0.0f, lift, 0.0f});
    // Leaning into the walk; a slight sway of the hips with the stride.
    man->SetLocalEulerAngles({4.0f * blend_, 5.0f * s * blend_, -5.0f * wave + 6.0f * shrug});
  }
  Turn(legL_, legs);
  Turn(legR_, -legs);
  Turn(armL_, -arms, 4.0f + 22.0f * shrug);
  Turn(armR_, arms, -4.0f - 22.0f * shrug - 140.0f * wave + flutter);
}

void FigureAnimator::Register() {
  engine::ComponentRegistry::Register(std::string(kTypeName), [](engine::GameObject& go, const nlohmann::json& e) {
    auto* a = go.AddComponent<FigureAnimator>();
    a->strideRate = engine::TemplateFloat(e, "strideRate", a->strideRate);
    a->legSwing = engine::TemplateFloat(e, "legSwing", a->legSwing);
    a->armSwing = engine::TemplateFloat(e, "armSwing", a->armSwing);
    a->bob = engine::TemplateFloat(e, "bob", a->bob);
    return static_cast<engine::Component*>(a);
  });
}

}  // namespace lapyard
