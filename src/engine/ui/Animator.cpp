/*
 * Plays one keyframe clip at a time on one UI element. Play, SetBool and SetTrigger all end in
 * Switch, which turns a clip name into an index and starts that clip, or stops playback for an
 * empty name. StartClip looks up the element and poses time zero; Update then feeds frame time to
 * Advance, which moves the clock and has Pose write the sampled tracks. current_ is an index into
 * clips_, with -1 for stopped, and a finished clip keeps its index so that its last pose holds.
 */
#include "engine/ui/Animator.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Times outside the keys hold the nearest end value. Between keys at 0.2 and 0.6 holding 1 and 3,
// t = 0.3 gives k = 0.25 and so 1.5.
glm::vec4 AnimTrack::Sample(float t) const {
  if (keys.empty()) return glm::vec4(0.0f);
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const AnimKey& b = keys[i];
    // Strict, so where two keys after the first share a time, the later one wins at that time,
    // which makes a jump.
    if (t < b.time) {
      const AnimKey& a = keys[i - 1];
      const float span = b.time - a.time;
      const float k = span > 0.0f ? (t - a.time) / span : 1.0f;
      return a.value + (b.value - a.value) * k;
    }
  }
  return keys.back().value;
}

// Reads only the last key of a track, so it relies on ascending times; with no keys at all it is
// 0.
float AnimClip::Length() const {
  float len = 0;
  for (const AnimTrack& track : tracks) {
    if (!track.keys.empty()) len = std::fmax(len, track.keys.back().time);
  }
  return len;
}

void Animator::AddClip(AnimClip clip) {
  const int at = IndexOf(clip.name);
  if (at >= 0) {
    // Replacing in place keeps current_ on the same slot, so a playing clip goes on at its time
    // with the new tracks.
    clips_[static_cast<size_t>(at)] = std::move(clip);
  } else {
    clips_.push_back(std::move(clip));
  }
}

int Animator::IndexOf(std::string_view clip) const {
  for (size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name == clip) return static_cast<int>(i);
  }
  return -1;
}

const AnimClip* Animator::FindClip(std::string_view name) const {
  const int i = IndexOf(name);
  return i >= 0 ? &clips_[static_cast<size_t>(i)] : nullptr;
}

void Animator::MapBool(std::string parameter, std::string clipWhenTrue, std::string clipWhenFalse) {
  for (BoolParam& b : bools_) {
    if (b.name == parameter) {
      b.onTrue = std::move(clipWhenTrue);
      b.onFalse = std::move(clipWhenFalse);
      return;
    }
  }
  // A new parameter starts false without playing its false clip, so a first SetBool with false
  // does nothing.
  bools_.push_back({std::move(parameter), false, std::move(clipWhenTrue), std::move(clipWhenFalse)});
}

void Animator::MapTrigger(std::string trigger, std::string clip) {
  for (Trigger& t : triggers_) {
    if (t.name == trigger) {
      t.clip = std::move(clip);
      return;
    }
  }
  triggers_.push_back({std::move(trigger), std::move(clip)});
}

void Animator::Switch(std::string_view clip, std::string_view why) {
  if (clip.empty()) {
    StopClip(true);
    return;
  }
  const int i = IndexOf(clip);
  if (i < 0) {
    Log::Warning("ui: animator on " + gameObject().name() + ": " + std::string(why) + " names no clip \"" +
                 std::string(clip) + "\"");
    return;
  }
  StartClip(i);
}

void Animator::SetBool(std::string_view parameter, bool value) {
  for (BoolParam& b : bools_) {
    if (b.name != parameter) continue;
    if (b.value == value) return;
    // Stored before switching, so the value sticks even when the mapped clip is unknown.
    b.value = value;
    Switch(value ? b.onTrue : b.onFalse, b.name);
    return;
  }
  Log::Warning("ui: animator on " + gameObject().name() + " has no bool \"" + std::string(parameter) + "\"");
}

bool Animator::GetBool(std::string_view parameter) const {
  for (const BoolParam& b : bools_) {
    if (b.name == parameter) return b.value;
  }
  return false;
}

void Animator::SetTrigger(std::string_view trigger) {
  for (const Trigger& t : triggers_) {
    if (t.name == trigger) {
      // Triggers keep no state: firing one again restarts its clip from zero, even while it plays.
      Switch(t.clip, t.name);
      return;
    }
  }
  Log::Warning("ui: animator on " + gameObject().name() + " has no trigger \"" + std::string(trigger) + "\"");
}

void Animator::Play(std::string_view clip) { Switch(clip, "Play"); }

void Animator::Stop() { StopClip(true); }

void Animator::StartClip(int clip) {
  // A clip cut short leaves its pose to the next one, which poses only what it animates.
  current_ = clip;
  time_ = 0;
  finished_ = false;
  const AnimClip& c = clips_[static_cast<size_t>(clip)];
  GameObject* target = c.path.empty() ? &gameObject() : gameObject().Find(c.path);
  // Without an element the clip still becomes current and its time runs, but Pose writes nothing.
  if (!target) Log::Warning("ui: animator on " + gameObject().name() + ": clip " + c.name + " finds no \"" + c.path + "\"");
  target_ = target ? target->Ref() : ObjectRef();
  Pose(c, 0);
}

void Animator::StopClip(bool reset) {
  if (current_ < 0) return;
  // Must come before target_ is cleared, since Pose writes through it.
  if (reset) Pose(clips_[static_cast<size_t>(current_)], 0);
  current_ = -1;
  time_ = 0;
  finished_ = false;
  target_ = ObjectRef();
}

void Animator::Pose(const AnimClip& clip, float t) {
  GameObject* go = target_.get();
  if (!go) return;
  RectTransform* rt = RectTransform::Of(*go);
  for (const AnimTrack& track : clip.tracks) {
    const glm::vec4 v = track.Sample(t);
    switch (track.property) {
      case AnimProperty::Scale:
        go->SetLocalScale(track.dims >= 3 ? glm::vec3(v) : glm::vec3(v.x));
        break;
      case AnimProperty::Rotation:
        go->SetLocalRotation(glm::angleAxis(glm::radians(v.x), glm::vec3(0, 0, 1)));
        break;
      case AnimProperty::Position:
        if (rt) {
          rt->SetAnchoredPosition({v.x, v.y});
        } else {
          go->SetLocalPosition({v.x, v.y, go->LocalPosition().z});
        }
        break;
      case AnimProperty::Colour:
        if (auto* g = go->GetComponent<Graphic>()) g->SetColour(v);
        break;
      case AnimProperty::Alpha:
        if (auto* group = go->GetComponent<Group>()) {
          group->SetAlpha(v.x);
        } else if (auto* g = go->GetComponent<Graphic>()) {
          g->SetAlpha(v.x);
        }
        break;
      case AnimProperty::Fill:
        if (auto* image = go->GetComponent<UiImage>()) image->SetFillAmount(v.x);
        break;
    }
  }
}

void Animator::Advance(float seconds) {
  // Written as a negation so that a NaN step is refused along with zero and negative ones.
  if (current_ < 0 || finished_ || !(seconds > 0.0f)) return;
  const AnimClip& clip = clips_[static_cast<size_t>(current_)];
  const float len = clip.Length();
  time_ += seconds;
  // With length 2, a step of 0.3 from 1.9 wraps to 0.2. A looped clip of length 0 takes the other
  // branch and finishes at once, which keeps a zero divisor out of fmod.
  if (clip.loop && len > 0.0f) {
    time_ = std::fmod(time_, len);
  } else if (time_ >= len) {
    time_ = len;
    finished_ = true;
  }
  Pose(clip, time_);
}

void Animator::OnEnable() {
  // A clip that is still current, even a finished one, is kept, so enabling again does not restart
  // the entry clip.
  if (current_ < 0 && !entry_.empty()) Play(entry_);
}

void Animator::Update() { Advance(unscaled ? Time().unscaledDeltaTime : Time().deltaTime); }

}  // namespace engine
