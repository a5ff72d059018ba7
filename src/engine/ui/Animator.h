#pragma once
// A small animation player: named clips, a clip played when it is enabled, and parameters
// that switch clips as a template maps them, bools (a clip for true and for false, either
// may be none) and triggers (a clip each). Parameters and Play take effect at once, also
// while the player is disabled; time only runs while it is enabled, on game time or, when
// unscaled, on real time. Stopping a clip puts its element back in the clip's first pose.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/AnimClip.h"

namespace engine {

class Animator : public Component {
 public:
  bool unscaled = false;

  void AddClip(AnimClip clip);
  const AnimClip* FindClip(std::string_view name) const;
  // The clip played on enable when none is playing; empty for none.
  void SetEntry(std::string clip) { entry_ = std::move(clip); }
  // Empty clip names mean: stop.
  void MapBool(std::string parameter, std::string clipWhenTrue, std::string clipWhenFalse);
  void MapTrigger(std::string trigger, std::string clip);

  // Unknown names log a warning and change nothing.
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  void SetTrigger(std::string_view trigger);
  void Play(std::string_view clip);
  void Stop();

  // The playing (or holding) clip; null when stopped.
  const AnimClip* current() const { return current_ >= 0 ? &clips_[static_cast<size_t>(current_)] : nullptr; }
  float time() const { return time_; }
  // A clip played once has reached its end.
  bool finished() const { return finished_; }

  // Advances the playing clip and poses its element.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct BoolParam {
    std::string name;
    bool value = false;
    std::string onTrue, onFalse;
  };
  struct Trigger {
    std::string name;
    std::string clip;
  };

  void StartClip(int clip);  // not Start: that name is the component's start hook
  void StopClip(bool reset);
  void Pose(const AnimClip& clip, float t);
  int IndexOf(std::string_view clip) const;
  void Switch(std::string_view clip, std::string_view why);

  std::vector<AnimClip> clips_;
  std::vector<BoolParam> bools_;
  std::vector<Trigger> triggers_;
  std::string entry_;
  int current_ = -1;
  float time_ = 0;
  bool finished_ = false;
  ObjectRef target_;
};

}  // namespace engine
