// How one tween plays: its start value is taken when it begins, then each frame the eased
// progress places the value between start and end and writes it to the target.

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Euler.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweens.h"

namespace engine {

using tween_detail::Channel;
using tween_detail::kTimeEpsilon;
using tween_detail::Record;
using tween_detail::Shape;
using tween_detail::Status;

namespace {

// Exact at both ends: a tween that has ended holds its end value to the last bit.
glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) { return a * (1.0f - t) + b * t; }

uint8_t FullMask(uint8_t dims) { return static_cast<uint8_t>((1u << dims) - 1u); }

}  // namespace

bool Tweens::TargetGone(const Record& r) const { return r.linked && !r.link; }

bool Tweens::StepTween(uint32_t index, double dt) {
  Record& r = At(index);
  r.elapsed += dt;
  if (r.elapsed + kTimeEpsilon < static_cast<double>(r.delay)) return false;
  if (!r.started) {
    Begin(r);
    if (r.status != Status::Alive) return false;  // a getter may end it
  }
  const double played = r.elapsed - static_cast<double>(r.delay);
  const bool reached = played + kTimeEpsilon >= static_cast<double>(r.duration);
  const float progress = reached ? 1.0f : static_cast<float>(played / static_cast<double>(r.duration));
  Apply(r, EaseValue(r.ease, progress));
  return reached && r.status == Status::Alive;
}

glm::vec4 Tweens::Read(const Record& r) const {
  GameObject* o = r.link.get();
  switch (r.channel) {
    case Channel::Callback:
      return r.get ? r.get() : r.from;
    case Channel::Field: {
      glm::vec4 v(0.0f);
      for (int i = 0; i < r.dims; ++i) v[i] = r.field[i];
      return v;
    }
    case Channel::Position:
      if (!o) return r.from;
      return glm::vec4(r.space == Space::Local ? o->LocalPosition() : o->WorldPosition(), 0.0f);
    case Channel::LocalScale:
      return o ? glm::vec4(o->LocalScale(), 0.0f) : r.from;
    case Channel::Rotation:
      break;
  }
  return r.from;
}

void Tweens::Write(Record& r, const glm::vec4& value) {
  glm::vec4 v = value;
  if (r.mask != FullMask(r.dims)) {
    // Only some components are ours; the rest are whatever they are now.
    v = Read(r);
    for (int i = 0; i < 4; ++i) {
      if (r.mask & (1u << i)) v[i] = value[i];
    }
  }
  GameObject* o = r.link.get();
  switch (r.channel) {
    case Channel::Callback:
      if (r.set) r.set(v);
      return;
    case Channel::Field:
      for (int i = 0; i < r.dims; ++i) r.field[i] = v[i];
      return;
    case Channel::Position:
      if (!o) return;
      if (r.space == Space::Local) {
        o->SetLocalPosition(glm::vec3(v));
      } else {
        o->SetWorldPosition(glm::vec3(v));
      }
      return;
    case Channel::LocalScale:
      if (o) o->SetLocalScale(glm::vec3(v));
      return;
    case Channel::Rotation:
      return;
  }
}

void Tweens::Begin(Record& r) {
  r.started = true;
  GameObject* o = r.link.get();
  switch (r.shape) {
    case Shape::Value:
      if (!r.hasFrom) r.from = Read(r);
      return;
    case Shape::Slerp:
      if (!o) return;
      r.qfrom = r.space == Space::Local ? o->LocalRotation() : o->WorldRotation();
      // q and -q are the same orientation; the nearer of the two is the short way round.
      if (glm::dot(r.qfrom, r.qto) < 0.0f) r.qto = -r.qto;
      return;
    case Shape::Euler:
      if (!o) return;
      r.from = glm::vec4(r.space == Space::Local ? o->LocalEulerAngles() : QuatToEulerDegrees(o->WorldRotation()),
                         0.0f);
      return;
    case Shape::Path:
      if (!o) return;
      // Capacity for this was reserved when the tween was made.
      r.points.insert(r.points.begin(), r.space == Space::Local ? o->LocalPosition() : o->WorldPosition());
      tween_detail::BuildArcTable(r.points, r.pathType, r.pathSteps, r.arc);
      return;
    case Shape::Sequence:
      return;
  }
}

void Tweens::Apply(Record& r, float eased) {
  GameObject* o = r.link.get();
  switch (r.shape) {
    case Shape::Value:
      Write(r, Mix(r.from, r.to, eased));
      return;
    case Shape::Slerp: {
      if (!o) return;
      const glm::quat q = eased >= 1.0f ? r.qto : glm::slerp(r.qfrom, r.qto, eased);
      if (r.space == Space::Local) {
        o->SetLocalRotation(q);
      } else {
        o->SetWorldRotation(q);
      }
      return;
    }
    case Shape::Euler: {
      if (!o) return;
      const glm::vec3 degrees(Mix(r.from, r.to, eased));
      if (r.space == Space::Local) {
        o->SetLocalEulerAngles(degrees);
      } else {
        o->SetWorldRotation(EulerDegreesToQuat(degrees));
      }
      return;
    }
    case Shape::Path: {
      if (!o) return;
      const glm::vec3 p = tween_detail::SamplePath(r.points, r.pathType, r.pathSteps, r.arc, eased);
      if (r.space == Space::Local) {
        o->SetLocalPosition(p);
      } else {
        o->SetWorldPosition(p);
      }
      return;
    }
    case Shape::Sequence:
      return;
  }
}

}  // namespace engine
