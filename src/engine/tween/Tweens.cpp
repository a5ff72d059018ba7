// Making, finding, killing and releasing tweens, and the per-frame pass. How a single tween
// plays is in TweenPlay.cpp, sequences in TweenSequence.cpp.

#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Euler.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

using tween_detail::Channel;
using tween_detail::kNoRecord;
using tween_detail::Record;
using tween_detail::Shape;
using tween_detail::Status;

namespace {

// Durations and delays: a bad one logs and becomes 0, so the tween ends at once.
float CheckSeconds(float seconds, const char* what) {
  // The finite test comes along with the sign test because NaN or infinity would spread into the
  // elapsed-time comparisons, and the tween might never end.
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Log::Error(std::string("tween: ") + what + " " + std::to_string(seconds) +
             " is not a number of seconds; using 0");
  return 0.0f;
}

}  // namespace

// Room is set aside up front so that ordinary use rarely grows these lists in the middle of a
// frame.
Tweens::Tweens() {
  blocks_.reserve(16);
  free_.reserve(kBlockSize);
  active_.reserve(kBlockSize);
  spareEntries_.reserve(32);
  sparePoints_.reserve(16);
  spareArcs_.reserve(16);
}

Tweens::~Tweens() = default;

// Created on first use and never deleted, so handles held by static objects still reach a valid
// pool while the program shuts down.
Tweens& Tweens::Main() {
  static Tweens* main = new Tweens();
  return *main;
}

// --- records ---

uint32_t Tweens::Allocate() {
  if (free_.empty()) {
    // A record's index is block number times block size plus its place in the block, which At
    // splits again. Only the list of block pointers can grow; the blocks stay where they are, so a
    // Record reference remains valid while callbacks create more tweens.
    const uint32_t base = static_cast<uint32_t>(blocks_.size()) * kBlockSize;
    blocks_.push_back(std::make_unique<Record[]>(kBlockSize));
    // Handed out from the lowest index up, so a fresh pool fills in order.
    for (uint32_t i = kBlockSize; i > 0; --i) free_.push_back(base + i - 1);
  }
  const uint32_t index = free_.back();
  free_.pop_back();
  Record& r = At(index);
  r.status = Status::Alive;
  return index;
}

// Also returns dead records that wait for release, so callers that need a running tween must test
// for Alive themselves. A handle whose slot was reused fails on the generation.
Record* Tweens::Find(uint32_t index, uint32_t generation) {
  if ((index >> kBlockShift) >= blocks_.size()) return nullptr;
  Record& r = At(index);
  return r.generation == generation && r.status != Status::Free ? &r : nullptr;
}

const Record* Tweens::Find(uint32_t index, uint32_t generation) const {
  if ((index >> kBlockShift) >= blocks_.size()) return nullptr;
  const Record& r = At(index);
  return r.generation == generation && r.status != Status::Free ? &r : nullptr;
}

// Puts the tween on the active list straight away. If that happens during Advance, the pass has
// already fixed its count and does not reach it.
uint32_t Tweens::NewRecord(float duration) {
  const uint32_t index = Allocate();
  Record& r = At(index);
  r.duration = CheckSeconds(duration, "duration");
  active_.push_back(index);
  return index;
}

// The object is checked before a slot is taken, so a refusal leaves nothing to undo and the caller
// returns an empty handle. The object serves both as the key for KillTarget and as the link whose
// loss ends the tween.
uint32_t Tweens::NewObjectTween(GameObject* object, const char* what, float duration) {
  if (!object || object->destroyed()) {
    Log::Error(std::string("tween: ") + what + (object ? " on a destroyed object" : " without an object") +
               " is not started");
    return kNoRecord;
  }
  const uint32_t index = NewRecord(duration);
  Record& r = At(index);
  r.target = object;
  r.link = object->Ref();
  r.linked = true;
  return index;
}

// Gives the slot back and makes all handles to it stale. A sequence releases its parts first,
// finished ones included, because Compact leaves records that have a parent to their sequence. The
// generation test skips a part whose slot has moved on.
void Tweens::Release(uint32_t index) {
  Record& r = At(index);
  if (r.shape == Shape::Sequence) {
    for (const auto& e : r.entries) {
      if (e.child != kNoRecord && At(e.child).generation == e.childGeneration && At(e.child).status != Status::Free) {
        Release(e.child);
      }
    }
  }
  const uint32_t generation = r.generation + 1;
  // Captured state goes now, not when the slot is next used; buffers go to the spares.
  if (r.entries.capacity() > 0) {
    r.entries.clear();
    spareEntries_.push_back(std::move(r.entries));
  }
  if (r.points.capacity() > 0) {
    r.points.clear();
    sparePoints_.push_back(std::move(r.points));
  }
  if (r.arc.capacity() > 0) {
    r.arc.clear();
    spareArcs_.push_back(std::move(r.arc));
  }
  // Resets every field, so the makers set only what differs from the defaults, and destroys the
  // callbacks with whatever they captured.
  r = Record{};
  // Generation 0 belongs to default handles, so the counter goes from UINT32_MAX to 1.
  r.generation = generation == 0 ? 1 : generation;
  free_.push_back(index);
}

// --- making tweens ---

Tween Tweens::Move(GameObject* object, const glm::vec3& to, float duration, Space space) {
  const uint32_t index = NewObjectTween(object, "Move", duration);
  if (index == kNoRecord) return {};
  Record& r = At(index);
  r.channel = Channel::Position;
  r.space = space;
  r.dims = 3;
  // All three components are ours, so Write does not have to read the position back first.
  r.mask = 0x7;
  r.to = glm::vec4(to, 0.0f);
  return HandleOf(index);
}

// Axis Y gives a = 1 and mask 2: each frame Write reads the current position and replaces y alone.
// Tweens on different axes of one object can therefore run side by side, and so can other code
// that moves the remaining axes.
Tween Tweens::MoveAxis(GameObject* object, Axis axis, float to, float duration, Space space) {
  const uint32_t index = NewObjectTween(object, "MoveAxis", duration);
  if (index == kNoRecord) return {};
  Record& r = At(index);
  r.channel = Channel::Position;
  r.space = space;
  r.dims = 3;
  const int a = static_cast<int>(axis) % 3;
  r.mask = static_cast<uint8_t>(1u << a);
  r.to[a] = to;
  return HandleOf(index);
}

// Only the given points are stored here; the object's own position is put in front when the tween
// begins, so even a single point makes a path. The resolution matters for curves only, since a
// straight segment needs no samples in between.
Tween Tweens::MovePath(GameObject* object, std::span<const glm::vec3> points, float duration, PathType type,
                       int resolution, Space space) {
  if (points.empty()) {
    Log::Error("tween: MovePath without points is not started");
    return {};
  }
  const uint32_t index = NewObjectTween(object, "MovePath", duration);
  if (index == kNoRecord) return {};
  Record& r = At(index);
  r.shape = Shape::Path;
  r.channel = Channel::Position;
  r.space = space;
  r.pathType = type;
  if (type == PathType::Linear) {
    r.pathSteps = 1;
  } else if (resolution < 1 || resolution > 1000) {
    Log::Error("tween: path resolution " + std::to_string(resolution) + " is out of 1..1000; using 10");
    r.pathSteps = 10;
  } else {
    r.pathSteps = static_cast<uint16_t>(resolution);
  }
  // Room for the start position and the table now, so starting never allocates.
  if (!sparePoints_.empty()) {
    r.points = std::move(sparePoints_.back());
    sparePoints_.pop_back();
  }
  if (!spareArcs_.empty()) {
    r.arc = std::move(spareArcs_.back());
    spareArcs_.pop_back();
  }
  r.points.reserve(points.size() + 1);
  r.points.assign(points.begin(), points.end());
  // Sized for the path with its start position added: 3 given points make 4 in total and 3
  // segments, so 10 steps need 3 * 10 + 1 = 31 lengths.
  r.arc.reserve(points.size() * r.pathSteps + 1);
  return HandleOf(index);
}

Tween Tweens::Rotate(GameObject* object, const glm::quat& to, float duration, Space space) {
  const uint32_t index = NewObjectTween(object, "Rotate", duration);
  if (index == kNoRecord) return {};
  Record& r = At(index);
  r.shape = Shape::Slerp;
  r.channel = Channel::Rotation;
  r.space = space;
  // Slerp needs unit quaternions, so the target is scaled to length 1. A zero, NaN or infinite
  // length cannot be scaled and falls back to the identity.
  const float length = glm::length(to);
  if (std::isfinite(length) && length > 1e-6f) {
    r.qto = to / length;
  } else {
    Log::Error("tween: Rotate to a quaternion without a direction; turning to the neutral heading");
    r.qto = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  return HandleOf(index);
}

// From 0 to 350 degrees about one axis, Shortest turns 10 degrees backwards and Full turns 350
// forwards. Shortest goes through a quaternion, which cannot hold whole turns; Full keeps the
// angles as numbers.
Tween Tweens::Rotate(GameObject* object, const glm::vec3& eulerDegrees, float duration, RotateMode mode,
                     Space space) {
  if (mode == RotateMode::Shortest) return Rotate(object, EulerDegreesToQuat(eulerDegrees), duration, space);
  const uint32_t index = NewObjectTween(object, "Rotate", duration);
  if (index == kNoRecord) return {};
  Record& r = At(index);
  r.shape = Shape::Euler;
  r.channel = Channel::Rotation;
  r.space = space;
  r.dims = 3;
  r.mask = 0x7;
  r.to = glm::vec4(eulerDegrees, 0.0f);
  return HandleOf(index);
}

Tween Tweens::Scale(GameObject* object, const glm::vec3& to, float duration) {
  const uint32_t index = NewObjectTween(object, "Scale", duration);
  if (index == kNoRecord) return {};
  Record& r = At(index);
  r.channel = Channel::LocalScale;
  r.dims = 3;
  r.mask = 0x7;
  r.to = glm::vec4(to, 0.0f);
  return HandleOf(index);
}

// Without from, the start value is read through get when the tween begins, not now. No target or
// link is set, so KillTarget finds this tween only after SetTarget or LinkTo.
Tween Tweens::MakeValue(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                        const glm::vec4& to, const glm::vec4* from, uint8_t dims, uint8_t mask, float duration) {
  const uint32_t index = NewRecord(duration);
  Record& r = At(index);
  r.channel = Channel::Callback;
  r.get = std::move(get);
  r.set = std::move(set);
  r.to = to;
  r.dims = dims;
  r.mask = mask;
  if (from) {
    r.from = *from;
    r.hasFrom = true;
  }
  return HandleOf(index);
}

// The raw address is kept and written on every step, so the field must outlive the tween, or a
// link or a kill must stop it first. The address is also the key for KillTarget.
Tween Tweens::MakeField(float* field, const glm::vec4& to, uint8_t dims, float duration) {
  if (!field) {
    Log::Error("tween: To without a field is not started");
    return {};
  }
  const uint32_t index = NewRecord(duration);
  Record& r = At(index);
  r.channel = Channel::Field;
  r.field = field;
  r.target = field;
  r.to = to;
  r.dims = dims;
  // One bit for each component: dims = 3 gives 8 - 1 = 7.
  r.mask = static_cast<uint8_t>((1u << dims) - 1u);
  return HandleOf(index);
}

// The record's own duration stays 0; the length grows in seqLength as parts are added. An entry
// buffer from a released sequence is reused when there is one.
Sequence Tweens::NewSequence() {
  const uint32_t index = NewRecord(0.0f);
  Record& r = At(index);
  r.shape = Shape::Sequence;
  r.ease = Ease::Linear;
  if (!spareEntries_.empty()) {
    r.entries = std::move(spareEntries_.back());
    spareEntries_.pop_back();
  } else {
    r.entries.reserve(8);
  }
  return Sequence(this, index, r.generation);
}

// --- ending ---

void Tweens::MarkDead(uint32_t index) {
  Record& r = At(index);
  if (r.status != Status::Alive) return;
  r.status = Status::Dead;
  compactPending_ = true;
}

// Marks the tween dead before the completion runs, so the callback sees it as inactive and cannot
// finish it again by killing it. The callback is moved out first and runs from a local copy.
void Tweens::Finish(uint32_t index) {
  Record& r = At(index);
  if (r.status != Status::Alive) return;
  MarkDead(index);
  std::function<void()> done = std::move(r.onComplete);
  r.onComplete = nullptr;
  if (done) done();
}

// Completing a tween that has not begun, even one still in its delay, first takes its start value
// and then writes the end value. If the linked object is gone there is nothing to write to, so the
// tween just stops and its completion does not run.
void Tweens::Kill(uint32_t index, uint32_t generation, bool complete) {
  Record* r = Find(index, generation);
  if (!r || r->status != Status::Alive || r->completing) return;
  if (!complete || TargetGone(*r)) {
    MarkDead(index);
    return;
  }
  // A setter or sequence callback called below may kill this same tween; the flag turns that inner
  // call away instead of letting it recurse.
  r->completing = true;
  bool reached;
  if (r->shape == Shape::Sequence) {
    // Plays the rest of the timeline in time order, so the remaining callbacks and part
    // completions run too.
    reached = PlaySequenceTo(index, r->seqLength);
  } else {
    if (!r->started) Begin(*r);
    Apply(*r, 1.0f);
    reached = true;
  }
  r = &At(index);
  r->completing = false;
  if (reached && r->generation == generation) Finish(index);
}

// Checks the link besides the key, so an object still finds its tweens after SetTarget gave them
// another key. A sequence matches through any of its parts, and that is how killing one part's
// target stops the whole sequence.
bool Tweens::Matches(const Record& r, const void* target) const {
  if (r.target == target || (r.linked && r.link.get() == target)) return true;
  if (r.shape != Shape::Sequence) return false;
  for (const auto& e : r.entries) {
    if (e.child == kNoRecord) continue;
    const Record* c = Find(e.child, e.childGeneration);
    if (c && Matches(*c, target)) return true;
  }
  return false;
}

void Tweens::KillTarget(const void* target, bool complete) {
  if (!target) return;
  // Tweens made by completions during this call are left alone.
  const size_t n = active_.size();
  // Goes by index, since completions may add tweens and make active_ reallocate. Parts are skipped
  // because their sequence answers for them.
  for (size_t i = 0; i < n; ++i) {
    const uint32_t index = active_[i];
    const Record& r = At(index);
    if (r.status == Status::Alive && r.parent == kNoRecord && Matches(r, target)) Kill(index, r.generation, complete);
  }
}

// Sequences are killed as a whole, so their parts are not visited separately. Tweens that
// completions start meanwhile lie beyond n and survive.
void Tweens::KillAll(bool complete) {
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t index = active_[i];
    const Record& r = At(index);
    if (r.status == Status::Alive && r.parent == kNoRecord) Kill(index, r.generation, complete);
  }
}

// Killed tweens stay on the list until the next compaction, hence the status test.
bool Tweens::IsTweening(const void* target) const {
  if (!target) return false;
  for (uint32_t index : active_) {
    const Record& r = At(index);
    if (r.status == Status::Alive && r.parent == kNoRecord && Matches(r, target)) return true;
  }
  return false;
}

// A sequence counts as one, however many parts it has.
size_t Tweens::ActiveCount() const {
  size_t n = 0;
  for (uint32_t index : active_) {
    const Record& r = At(index);
    if (r.status == Status::Alive && r.parent == kNoRecord) ++n;
  }
  return n;
}

// --- the frame ---

void Tweens::Advance(float dt, float unscaledDt) {
  // Written as a negated comparison so that NaN is caught along with negative steps. A step of 0
  // still visits each tween, which then writes its current value again.
  if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
  if (!(unscaledDt >= 0.0f) || !std::isfinite(unscaledDt)) unscaledDt = 0.0f;
  // While this is above 0, Compact does nothing, so a nested Advance from a callback cannot shift
  // the list under this loop.
  ++advancing_;
  // What completions start during this pass is appended and waits for the next frame.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t index = active_[i];
    Record& r = At(index);
    // Passes over tweens that an earlier callback in this same pass killed or put into a sequence.
    if (r.status != Status::Alive || r.parent != kNoRecord) continue;
    if (TargetGone(r)) {
      MarkDead(index);
      continue;
    }
    // The tween's own clock, which its delay runs on too: a frame of 0.02 s at a time scale of 2
    // adds 0.04 s.
    const double step = static_cast<double>(r.unscaled ? unscaledDt : dt) * static_cast<double>(r.timeScale);
    const bool reached = r.shape == Shape::Sequence ? StepSequence(index, step) : StepTween(index, step);
    if (reached) Finish(index);
  }
  --advancing_;
  Compact();
}

// Moves the survivors forward in place, which keeps them in the order they were made.
void Tweens::Compact() {
  if (advancing_ > 0 || !compactPending_) return;
  // Parts taken into a sequence since the last pass leave the list without being released.
  size_t out = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    const uint32_t index = active_[i];
    const Record& r = At(index);
    // A dead part is dropped here but not released, since its sequence may still refer to it. A
    // part released with its sequence earlier in this loop reads as Free, matches neither branch
    // and drops out as well.
    if (r.status == Status::Dead && r.parent == kNoRecord) {
      Release(index);
    } else if (r.status == Status::Alive && r.parent == kNoRecord) {
      active_[out++] = index;
    }
  }
  active_.resize(out);
  compactPending_ = false;
}

// --- handles ---

bool Tween::IsActive() const {
  const Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr;
  return r && r->status == Status::Alive;
}

Tween Tween::SetEase(Ease ease) const {
  if (Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr) {
    if (static_cast<int>(ease) >= kEaseCount) {
      Log::Error("tween: ease " + std::to_string(static_cast<int>(ease)) + " is unknown; using Linear");
      ease = Ease::Linear;
    }
    // A sequence keeps Linear; its parts each keep their own ease.
    if (r->shape != Shape::Sequence) r->ease = ease;
  }
  return *this;
}

// Elapsed time includes the delay, so changing it in mid-play shifts the tween's position by the
// difference.
Tween Tween::SetDelay(float seconds) const {
  if (Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr) r->delay = CheckSeconds(seconds, "delay");
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr) r->unscaled = unscaled;
  return *this;
}

Tween Tween::SetTimeScale(float scale) const {
  if (Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr) {
    // Zero is allowed and holds the tween where it is, its delay included.
    if (std::isfinite(scale) && scale >= 0.0f) {
      r->timeScale = scale;
    } else {
      // A broken speed factor should not freeze a car in mid-manoeuvre.
      Log::Error("tween: time scale " + std::to_string(scale) + " is not a non-negative number; using 1");
      r->timeScale = 1.0f;
    }
  }
  return *this;
}

Tween Tween::SetTarget(const void* target) const {
  if (Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr) r->target = target;
  return *this;
}

Tween Tween::LinkTo(const GameObject* object) const {
  if (Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr) {
    if (!object || object->destroyed()) {
      Log::Error("tween: linked to a missing or destroyed object; the tween is killed");
      // Ends the tween without running its completion.
      owner_->MarkDead(index_);
    } else {
      r->link = object->Ref();
      r->linked = true;
    }
  }
  return *this;
}

// One callback is kept, so a second call replaces the first.
Tween Tween::OnComplete(std::function<void()> callback) const {
  if (Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr) r->onComplete = std::move(callback);
  return *this;
}

// A stale handle gives 0, the same as a paused tween; IsActive tells them apart.
float Tween::TimeScale() const {
  const Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr;
  return r ? r->timeScale : 0.0f;
}

float Tween::Duration() const {
  const Record* r = owner_ ? owner_->Find(index_, generation_) : nullptr;
  if (!r) return 0.0f;
  return r->shape == Shape::Sequence ? static_cast<float>(r->seqLength) : r->duration;
}

// Needs no check for a stale handle here, because the lookup by generation in Tweens::Kill turns
// it away.
void Tween::Kill(bool complete) const {
  if (owner_) owner_->Kill(index_, generation_, complete);
}

}  // namespace engine
