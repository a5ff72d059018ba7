#pragma once
// The pooled state of one tween or sequence. Internal to the tween engine: records are
// reused, so their vectors keep their capacity and a running tween never allocates.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine::tween_detail {

inline constexpr uint32_t kNoRecord = UINT32_MAX;
// Fixed steps add up to a hair under the duration in floating point; without a tolerance a
// 1 s tween at 1/60 s steps could end a frame late.
inline constexpr double kTimeEpsilon = 1e-6;

enum class Status : uint8_t { Free, Alive, Dead };

// What the tween writes to.
enum class Channel : uint8_t { Callback, Field, Position, Rotation, LocalScale };

// How the value between start and end is formed.
enum class Shape : uint8_t { Value, Slerp, Euler, Path, Sequence };

struct SequenceEntry {
  double at = 0;                  // start on the sequence's timeline
  uint32_t child = kNoRecord;     // a tween, or kNoRecord for a callback
  uint32_t childGeneration = 0;
  std::function<void()> callback;
  bool done = false;              // the callback ran, or the child reached its end
};

struct Record {
  uint32_t generation = 1;
  Status status = Status::Free;
  Shape shape = Shape::Value;
  Channel channel = Channel::Callback;
  Space space = Space::World;
  Ease ease = kDefaultEase;
  PathType pathType = PathType::Linear;
  uint8_t dims = 1;    // components of the value: 1..4
  uint8_t mask = 0xF;  // components written; the others are left as they are
  bool unscaled = false;
  bool started = false;   // start value taken
  bool hasFrom = false;   // start value given, not read
  bool linked = false;    // `link` must stay alive
  bool completing = false;
  uint16_t pathSteps = 1;  // samples per curve segment for the arc-length table

  uint32_t parent = kNoRecord;  // the sequence this tween belongs to
  float duration = 0;
  float delay = 0;
  float timeScale = 1;
  double elapsed = 0;  // own time since the start of the delay

  glm::vec4 from{0.0f};
  glm::vec4 to{0.0f};
  glm::quat qfrom{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat qto{1.0f, 0.0f, 0.0f, 0.0f};

  const void* target = nullptr;
  ObjectRef link;
  float* field = nullptr;
  std::function<glm::vec4()> get;
  std::function<void(const glm::vec4&)> set;
  std::function<void()> onComplete;

  // Paths: the start position is put in front of the given points when the tween starts.
  std::vector<glm::vec3> points;
  std::vector<float> arc;

  // Sequences.
  std::vector<SequenceEntry> entries;
  double seqTime = 0;     // how far the timeline has been played
  double seqLength = 0;
  double lastStart = 0;   // where Join places the next part
};

}  // namespace engine::tween_detail

namespace engine {

inline tween_detail::Record& Tweens::At(uint32_t index) { return blocks_[index >> kBlockShift][index & kBlockMask]; }
inline const tween_detail::Record& Tweens::At(uint32_t index) const {
  return blocks_[index >> kBlockShift][index & kBlockMask];
}
inline Tween Tweens::HandleOf(uint32_t index) { return Tween(this, index, At(index).generation); }

}  // namespace engine
