#pragma once
// The tween runner: makes tweens on scene objects and on any value, and plays them once per
// frame (after the routines). Tweens made during a frame's pass begin on the next one.
//
//   auto& tw = engine::Tweens::Main();
//   tw.Move(car, target, d).SetEase(engine::Ease::Linear).SetTimeScale(m).OnComplete(done);
//   tw.To([this] { return drift; }, [this](float v) { drift = v; }, 40.0f, 0.45f);
//   tw.NewSequence().Append(tw.Scale(tip, 1.0f, 0.1f)).Append(tw.Move(tip, end, t));
//
// Start values are read when a tween begins (after its delay), so a tween chained after
// another starts from where that one ended. Tweens keep playing on inactive objects; a
// destroyed object's tweens are killed without completing. Recycling a pooled object kills
// its tweens through KillTarget; a tween that animates a part of such an object (a label's
// colour, a child's scale) should name the pooled object with LinkTo or SetTarget so that
// it stops too.
//
// Records are pooled: once the pool has grown to the game's peak, making and playing tweens
// allocates nothing, as long as callbacks capture no more than a couple of pointers.
//
// Bad arguments (no object, a negative duration, no path points) log one line; a tween that
// cannot be made comes back as an inactive handle, and bad numbers fall back to safe ones.

#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

namespace tween_detail {
struct Record;
struct SequenceEntry;
}

// The value types a tween can run on.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4>;

class Tweens {
 public:
  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The runner the game loop advances once per frame.
  static Tweens& Main();

  // --- scene objects ---
  Tween Move(GameObject* object, const glm::vec3& to, float duration, Space space = Space::World);
  // One coordinate only; the others stay free for other tweens or code.
  Tween MoveAxis(GameObject* object, Axis axis, float to, float duration, Space space = Space::World);
  // From the current position through the points in order, at an even speed along the way.
  Tween MovePath(GameObject* object, std::span<const glm::vec3> points, float duration,
                 PathType type = PathType::Linear, int resolution = 10, Space space = Space::World);
  Tween Rotate(GameObject* object, const glm::quat& to, float duration, Space space = Space::World);
  // Euler angles in degrees, in the scene's convention (yaw y, then pitch x, then roll z).
  Tween Rotate(GameObject* object, const glm::vec3& eulerDegrees, float duration,
               RotateMode mode = RotateMode::Shortest, Space space = Space::World);
  Tween Scale(GameObject* object, const glm::vec3& to, float duration);
  Tween Scale(GameObject* object, float to, float duration) { return Scale(object, glm::vec3(to), duration); }

  // --- any value, through a getter (read when the tween starts) and a setter ---
  template <TweenValue T, class Get, class Set>
    requires std::convertible_to<std::invoke_result_t<Get&>, T> && std::invocable<Set&, const T&>
  Tween To(Get&& get, Set&& set, const T& to, float duration) {
    return MakeValue(
        [g = std::forward<Get>(get)]() mutable -> glm::vec4 { return Widen(static_cast<T>(g())); },
        [s = std::forward<Set>(set)](const glm::vec4& v) mutable { s(Narrow<T>(v)); }, Widen(to), nullptr,
        Dims<T>(), static_cast<uint8_t>((1u << Dims<T>()) - 1u), duration);
  }
  // From a given start value; no getter needed.
  template <TweenValue T, class Set>
    requires std::invocable<Set&, const T&>
  Tween Value(const T& from, const T& to, float duration, Set&& set) {
    const glm::vec4 start = Widen(from);
    return MakeValue(nullptr, [s = std::forward<Set>(set)](const glm::vec4& v) mutable { s(Narrow<T>(v)); },
                     Widen(to), &start, Dims<T>(), static_cast<uint8_t>((1u << Dims<T>()) - 1u), duration);
  }
  // A field that outlives the tween (or whose owner kills it first).
  template <TweenValue T>
  Tween To(T* field, const T& to, float duration) {
    return MakeField(reinterpret_cast<float*>(field), Widen(to), Dims<T>(), duration);
  }
  // A colour (r, g, b, a), all four channels.
  template <class Get, class Set>
  Tween Color(Get&& get, Set&& set, const glm::vec4& to, float duration) {
    return To(std::forward<Get>(get), std::forward<Set>(set), to, duration);
  }
  // The alpha of a colour only; red, green and blue stay free.
  template <class Get, class Set>
    requires std::convertible_to<std::invoke_result_t<Get&>, glm::vec4> && std::invocable<Set&, const glm::vec4&>
  Tween Fade(Get&& get, Set&& set, float alpha, float duration) {
    return MakeValue([g = std::forward<Get>(get)]() mutable -> glm::vec4 { return g(); },
                     [s = std::forward<Set>(set)](const glm::vec4& v) mutable { s(v); },
                     glm::vec4(0.0f, 0.0f, 0.0f, alpha), nullptr, 4, 0x8, duration);
  }

  Sequence NewSequence();

  // --- kill ---
  // Every tween whose target, object or link is `target`, and every sequence holding one.
  void KillTarget(const void* target, bool complete = false);
  void KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  // Tweens and sequences playing or waiting, not counting the parts of sequences.
  size_t ActiveCount() const;

  // Plays every tween by the frame's scaled or unscaled delta (times its own time scale).
  void Advance(float dt, float unscaledDt);

 private:
  friend class Tween;
  friend class Sequence;
  using Record = tween_detail::Record;

  template <class T>
  static constexpr uint8_t Dims() {
    if constexpr (std::same_as<T, float>) return 1;
    else return static_cast<uint8_t>(T::length());
  }
  template <class T>
  static glm::vec4 Widen(const T& v) {
    if constexpr (std::same_as<T, float>) return glm::vec4(v, 0.0f, 0.0f, 0.0f);
    else if constexpr (std::same_as<T, glm::vec2>) return glm::vec4(v, 0.0f, 0.0f);
    else if constexpr (std::same_as<T, glm::vec3>) return glm::vec4(v, 0.0f);
    else return v;
  }
  template <class T>
  static T Narrow(const glm::vec4& v) {
    if constexpr (std::same_as<T, float>) return v.x;
    else return T(v);
  }

  Tween MakeValue(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set, const glm::vec4& to,
                  const glm::vec4* from, uint8_t dims, uint8_t mask, float duration);
  Tween MakeField(float* field, const glm::vec4& to, uint8_t dims, float duration);
  // A fresh record for a tween on object, or kNoRecord (logged) when there is none.
  uint32_t NewObjectTween(GameObject* object, const char* what, float duration);
  uint32_t NewRecord(float duration);

  uint32_t Allocate();
  // Defined with the record (TweenRecord.h), which only the engine's own files include.
  Record& At(uint32_t index);
  const Record& At(uint32_t index) const;
  Record* Find(uint32_t index, uint32_t generation);
  const Record* Find(uint32_t index, uint32_t generation) const;
  Tween HandleOf(uint32_t index);

  // Playing. Each returns true when the tween has reached its end and is still alive.
  bool StepTween(uint32_t index, double dt);
  bool StepSequence(uint32_t index, double dt);
  bool PlaySequenceTo(uint32_t index, double time);
  bool PlaySequenceAt(uint32_t index, double time);
  void Begin(Record& r);
  void Apply(Record& r, float eased);
  glm::vec4 Read(const Record& r) const;
  void Write(Record& r, const glm::vec4& value);
  bool TargetGone(const Record& r) const;

  void Kill(uint32_t index, uint32_t generation, bool complete);
  // Alive -> Dead, then the completion callback (which may do anything to the runner).
  void Finish(uint32_t index);
  void MarkDead(uint32_t index);
  bool Matches(const Record& r, const void* target) const;
  void Compact();
  void Release(uint32_t index);

  void AddPart(uint32_t sequence, uint32_t generation, double at, Tween tween, bool join);
  void AddCallback(uint32_t sequence, uint32_t generation, double at, std::function<void()> callback, bool append);

  static constexpr uint32_t kBlockShift = 8;
  static constexpr uint32_t kBlockSize = 1u << kBlockShift;
  static constexpr uint32_t kBlockMask = kBlockSize - 1;

  // Blocks never move, so a record stays put while callbacks make new tweens.
  std::vector<std::unique_ptr<Record[]>> blocks_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // top-level tweens and sequences in the order they were made
  // Part lists and path buffers of released records, handed to the next sequence or path so
  // that their capacity is not lost to plain tweens.
  std::vector<std::vector<tween_detail::SequenceEntry>> spareEntries_;
  std::vector<std::vector<glm::vec3>> sparePoints_;
  std::vector<std::vector<float>> spareArcs_;
  bool compactPending_ = false;  // something died or joined a sequence since the last pass
  int advancing_ = 0;
};

}  // namespace engine
