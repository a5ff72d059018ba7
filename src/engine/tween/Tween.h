#pragma once
// Handles to running tweens and sequences. A handle is a small value: copy it, keep it in a
// field, test it with IsActive(). Once its tween has finished or was killed the handle goes
// stale, and every call on a stale (or default) handle does nothing, so holders never need
// to forget a handle before touching it.

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Tweens;

// World or local placement for position and rotation tweens.
enum class Space : uint8_t { World, Local };

// Shortest: the smaller arc from the current orientation to the target. Full: the Euler
// angles are interpolated as numbers, so 0 -> 1080 turns three times round.
enum class RotateMode : uint8_t { Shortest, Full };

// Straight segments between the points, or a Catmull-Rom curve through them.
enum class PathType : uint8_t { Linear, CatmullRom };

enum class Axis : uint8_t { X, Y, Z };

class Tween {
 public:
  Tween() = default;

  // False once finished, killed, or when the tween could not be made.
  bool IsActive() const;
  bool operator==(const Tween&) const = default;

  Tween SetEase(Ease ease) const;
  // Seconds before the tween starts; its start value is read when the delay is over.
  Tween SetDelay(float seconds) const;
  // Runs on real time, also while the game's time is slowed or stopped.
  Tween SetUnscaled(bool unscaled = true) const;
  // Playback speed; may change while the tween runs and takes effect from the next frame.
  Tween SetTimeScale(float scale) const;
  // Key for Tweens::KillTarget and IsTweening. Tweens on a scene object default to it;
  // value tweens on a field default to the field's address.
  Tween SetTarget(const void* target) const;
  // Killed, without completing, as soon as this object is destroyed. Tweens on a scene
  // object are linked to it already.
  Tween LinkTo(const GameObject* object) const;
  // Runs once when the tween reaches its end (or is killed with complete). It may start,
  // kill or chain other tweens.
  Tween OnComplete(std::function<void()> callback) const;

  float TimeScale() const;
  // Seconds without the delay; a sequence's length so far.
  float Duration() const;

  // Stops the tween where it is, or with complete jumps to the end value and runs its
  // completion. A tween inside a sequence stops on its own; the sequence goes on.
  void Kill(bool complete = false) const;

 protected:
  friend class Tweens;
  Tween(Tweens* owner, uint32_t index, uint32_t generation) : owner_(owner), index_(index), generation_(generation) {}

  Tweens* owner_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Tweens and callbacks laid out on one timeline. Parts are placed when they are added and
// then driven by the sequence: their own time scale, unscaled flag and target links still
// count for kill and destroy, but the sequence's clock decides when they play. A part's
// delay is part of its span; the sequence itself has no ease and plays its timeline evenly.
// Killing the sequence kills its parts; if a part's object is destroyed, or its target
// killed, the whole sequence stops. Only tweens that have not begun playing can join.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence Append(Tween tween) const;
  // At the same time as the last part added.
  Sequence Join(Tween tween) const;
  // At a time from the sequence's start.
  Sequence Insert(float time, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float time, std::function<void()> callback) const;

 private:
  friend class Tweens;
  Sequence(Tweens* owner, uint32_t index, uint32_t generation) : Tween(owner, index, generation) {}
};

}  // namespace engine
