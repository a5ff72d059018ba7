// Sequences: parts placed on a timeline and played by the sequence's own clock. A frame that
// jumps over several part boundaries is played boundary by boundary, so parts end, begin
// and call back in time order even at a large step, and a part that begins after another
// ends starts from that one's end value.

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweens.h"

namespace engine {

using tween_detail::kNoRecord;
using tween_detail::kTimeEpsilon;
using tween_detail::Record;
using tween_detail::SequenceEntry;
using tween_detail::Shape;
using tween_detail::Status;

namespace {

double CheckTime(float time, const char* what) {
  if (std::isfinite(time) && time >= 0.0f) return time;
  Log::Error(std::string("tween: sequence ") + what + " " + std::to_string(time) + " is not a time; using 0");
  return 0.0;
}

}  // namespace

// Takes a tween over into the sequence, or logs and leaves both unchanged. The owner is compared
// first because an index means nothing in another pool. Refusing sequences as parts also rules out
// one that contains itself.
void Tweens::AddPart(uint32_t sequence, uint32_t generation, double at, Tween tween, bool join) {
  Record* s = Find(sequence, generation);
  if (!s || s->status != Status::Alive) return;
  Record* c = tween.owner_ == this ? Find(tween.index_, tween.generation_) : nullptr;
  const char* refusal = nullptr;
  if (!c || c->status != Status::Alive) {
    refusal = "a finished, killed or foreign tween";
  } else if (c->shape == Shape::Sequence) {
    refusal = "a sequence";
  } else if (c->parent != kNoRecord) {
    refusal = "a part of another sequence";
  } else if (c->started || c->elapsed > 0.0) {
    refusal = "a tween that has begun playing";
  }
  if (refusal) {
    Log::Error(std::string("tween: ") + refusal + " cannot join a sequence");
    return;
  }
  if (join) at = s->lastStart;
  c->parent = sequence;
  // The tween still sits in active_ from when it was made. Setting its parent makes Advance skip
  // it at once, and the pending compaction takes it off the list.
  compactPending_ = true;
  s->entries.push_back(SequenceEntry{at, tween.index_, tween.generation_, nullptr, false});
  s->lastStart = at;
  // With a length of 2, appending a 1 s tween with a 0.5 s delay gives at = 2 and a length of 3.5.
  // A shorter part inside the timeline leaves the length as it is.
  s->seqLength = std::max(s->seqLength, at + static_cast<double>(c->delay) + static_cast<double>(c->duration));
}

// An appended callback becomes the anchor for the next Join; an inserted one leaves the anchor
// alone. A callback has no span, so it lengthens the timeline only when it lies past the end.
void Tweens::AddCallback(uint32_t sequence, uint32_t generation, double at, std::function<void()> callback,
                         bool append) {
  Record* s = Find(sequence, generation);
  if (!s || s->status != Status::Alive) return;
  s->entries.push_back(SequenceEntry{at, kNoRecord, 0, std::move(callback), false});
  if (append) s->lastStart = at;
  s->seqLength = std::max(s->seqLength, at);
}

bool Tweens::StepSequence(uint32_t index, double dt) {
  Record& r = At(index);
  r.elapsed += dt;
  if (r.elapsed + kTimeEpsilon < static_cast<double>(r.delay)) return false;
  return PlaySequenceTo(index, r.elapsed - static_cast<double>(r.delay));
}

// Stops at each boundary between seqTime and time. A part that has not begun offers its start, a
// running one its end. With A over 0..1 and B from 1, a step from 0.9 to 1.3 first plays 1.0,
// where A ends and B reads its start value, and then 1.3. Returns true only when the end is
// reached and the sequence is still alive.
bool Tweens::PlaySequenceTo(uint32_t index, double time) {
  const uint32_t generation = At(index).generation;
  // Snaps to the exact length, so the last parts see their full duration and a large step does not
  // run past the end.
  if (time + kTimeEpsilon >= At(index).seqLength) time = At(index).seqLength;
  for (;;) {
    Record& s = At(index);
    if (s.status != Status::Alive || s.generation != generation) return false;
    // The earliest boundary still ahead, before the time asked for.
    double next = time;
    for (const SequenceEntry& e : s.entries) {
      if (e.done) continue;
      double b;
      if (e.child == kNoRecord) {
        b = e.at;
      } else {
        const Record* c = Find(e.child, e.childGeneration);
        if (!c || c->status != Status::Alive) continue;
        b = e.at + static_cast<double>(c->delay);
        if (c->started) b += static_cast<double>(c->duration);
      }
      if (b > s.seqTime + kTimeEpsilon && b < next) next = b;
    }
    if (next + kTimeEpsilon >= time) break;
    // Only boundaries beyond seqTime count in the next round, so each round moves forward and the
    // loop ends.
    s.seqTime = next;
    if (!PlaySequenceAt(index, next)) return false;
  }
  At(index).seqTime = time;
  if (!PlaySequenceAt(index, time)) return false;
  const Record& s = At(index);
  // Callbacks may have made the timeline longer.
  return s.status == Status::Alive && time + kTimeEpsilon >= s.seqLength;
}

// Brings every due entry to one moment, in the order they were added, which settles who goes first
// when several share a time. An entry added behind the current time is picked up by the next call.
// False means the sequence itself ended on the way.
bool Tweens::PlaySequenceAt(uint32_t index, double time) {
  const uint32_t generation = At(index).generation;
  // By index and looked up afresh after each call out: callbacks may add parts, which can
  // move the entries.
  for (size_t i = 0;; ++i) {
    Record& s = At(index);
    if (s.status != Status::Alive || s.generation != generation) return false;
    if (i >= s.entries.size()) return true;
    SequenceEntry& e = s.entries[i];
    if (e.done) continue;
    if (e.child == kNoRecord) {
      if (time + kTimeEpsilon < e.at) continue;
      // Marked and moved out before the call: the callback may add entries and move this one in
      // memory, and it must not run twice.
      e.done = true;
      std::function<void()> callback = std::move(e.callback);
      e.callback = nullptr;
      if (callback) callback();
      continue;
    }
    const uint32_t child = e.child;
    Record* c = Find(child, e.childGeneration);
    if (!c || c->status != Status::Alive) continue;  // killed on its own
    if (TargetGone(*c)) {
      // The rest of the timeline was made for an object that is gone.
      MarkDead(index);
      return false;
    }
    const double local = time - e.at - static_cast<double>(c->delay);
    if (local + kTimeEpsilon < 0.0) continue;
    if (!c->started) {
      Begin(*c);
      if (c->status != Status::Alive) continue;
    }
    // A part of zero duration is reached at once, so the division below never sees 0.
    const bool reached = local + kTimeEpsilon >= static_cast<double>(c->duration);
    const float progress = reached ? 1.0f : static_cast<float>(local / static_cast<double>(c->duration));
    Apply(*c, EaseValue(c->ease, progress));
    if (reached && c->status == Status::Alive) {
      // Looked up again because Apply may have called a setter that added parts. It is set before
      // Finish, which runs the part's completion.
      At(index).entries[i].done = true;
      Finish(child);
    }
  }
}

Sequence Sequence::Append(Tween tween) const {
  if (owner_) {
    if (const auto* s = owner_->Find(index_, generation_)) owner_->AddPart(index_, generation_, s->seqLength, tween, false);
  }
  return *this;
}

Sequence Sequence::Join(Tween tween) const {
  if (owner_) owner_->AddPart(index_, generation_, 0.0, tween, true);
  return *this;
}

// The part also becomes the anchor for the next Join. A time past the end leaves a gap before it.
Sequence Sequence::Insert(float time, Tween tween) const {
  if (owner_) owner_->AddPart(index_, generation_, CheckTime(time, "insert time"), tween, false);
  return *this;
}

// The gap counts as the last part: with a length of 2 and an interval of 1, a Join that follows
// starts at 2 and an Append at 3.
Sequence Sequence::AppendInterval(float seconds) const {
  if (!owner_) return *this;
  if (auto* s = owner_->Find(index_, generation_); s && s->status == Status::Alive) {
    s->lastStart = s->seqLength;
    s->seqLength += CheckTime(seconds, "interval");
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (!owner_) return *this;
  if (const auto* s = owner_->Find(index_, generation_)) {
    owner_->AddCallback(index_, generation_, s->seqLength, std::move(callback), true);
  }
  return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
  if (owner_) owner_->AddCallback(index_, generation_, CheckTime(time, "callback time"), std::move(callback), false);
  return *this;
}

}  // namespace engine
