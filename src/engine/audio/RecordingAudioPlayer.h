#pragma once
// The silent player of headless runs and tests: it checks that each clip exists, as the real
// player would, and records what it was asked to play, so a test can assert it. The record
// keeps the most recent requests only, so a long headless run does not grow without end.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioFiles.h"
#include "engine/audio/AudioPlayer.h"

namespace engine {

struct AudioRequest {
  enum class Kind { Music, Sound, StopMusic, Pause, Resume };
  Kind kind = Kind::Sound;
  std::string clip;  // empty for StopMusic

  bool operator==(const AudioRequest&) const = default;
};

class RecordingAudioPlayer final : public AudioPlayer {
 public:
  static constexpr size_t kKept = 256;

  bool PlayMusic(std::string_view clip) override;
  void StopMusic() override;
  bool PlaySound(std::string_view clip) override;
  void SetVolume(AudioChannel channel, float volume) override;
  float Volume(AudioChannel channel) const override;
  float MusicLength() const override { return musicLength_; }
  void Pause() override;
  void Resume() override;
  bool paused() const override { return paused_; }

  // The requests that found their clip, oldest first (the last kKept of them).
  std::vector<AudioRequest> Requests() const;
  // Every request of that kind and clip since the start or the last Clear, kept or not
  // (the clip is ignored for StopMusic, Pause and Resume). A sound asked for while paused is
  // dropped, as the real player drops it, and not counted.
  long Count(AudioRequest::Kind kind, std::string_view clip) const;
  const std::string& music() const { return music_; }
  void Clear();

 private:
  // The clip's length in seconds (0 when it cannot be told), or nothing when it is missing.
  std::optional<float> Find(std::string_view clip);
  void Record(AudioRequest::Kind kind, std::string_view clip);

  std::map<std::string, std::optional<float>, std::less<>> clips_;
  MissingClipLog missing_;
  std::array<AudioRequest, kKept> ring_{};
  size_t next_ = 0;
  size_t stored_ = 0;
  std::map<std::string, long, std::less<>> soundCounts_;
  long stopCount_ = 0;
  long pauseCount_ = 0;
  long resumeCount_ = 0;
  bool paused_ = false;
  std::map<std::string, long, std::less<>> musicCounts_;
  std::string music_;
  float musicLength_ = 0;
  float musicVolume_ = 1;
  float soundVolume_ = 1;
};

}  // namespace engine
