/*
 * Stands in for a real player by answering each request from the clip files on disk and noting it
 * instead of making sound. A play request first looks up its clip, and the ones that pass go into
 * per-clip totals and a fixed ring of recent requests. The totals run on after the ring has
 * wrapped, so the two can disagree on a long run. The last part chooses the process-wide player,
 * falling back to a shared recorder while none is set.
 */
#include "engine/audio/RecordingAudioPlayer.h"

namespace engine {

float ClampVolume(float volume) {
  if (!(volume > 0)) return 0;  // also NaN
  return volume < 1 ? volume : 1;
}

// The first lookup of a name is cached whether or not the file was found, so later requests touch
// no disk and a file added afterwards goes unnoticed. A file whose header cannot be read yields 0,
// which still counts as found.
std::optional<float> RecordingAudioPlayer::Find(std::string_view clip) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) {
    std::optional<float> length;
    if (std::optional<std::filesystem::path> file = FindAudioFile(clip)) {
      const std::optional<WavInfo> wav = ReadWavInfo(*file);
      length = wav ? static_cast<float>(wav->seconds) : 0.0f;
    }
    it = clips_.emplace(std::string(clip), length).first;
  }
  if (!it->second) missing_.Report(clip);
  return it->second;
}

// Overwrites the oldest slot once the ring is full: request 257 lands in slot 0, next_ becomes 1
// and stored_ stays at 256.
void RecordingAudioPlayer::Record(AudioRequest::Kind kind, std::string_view clip) {
  AudioRequest& slot = ring_[next_];
  slot.kind = kind;
  slot.clip.assign(clip);  // clip names are short: no allocation once a slot has held one
  next_ = (next_ + 1) % kKept;
  if (stored_ < kKept) ++stored_;
}

bool RecordingAudioPlayer::PlayMusic(std::string_view clip) {
  const std::optional<float> length = Find(clip);
  if (!length) return false;
  music_.assign(clip);
  musicLength_ = *length;
  auto it = musicCounts_.find(clip);
  if (it == musicCounts_.end()) it = musicCounts_.emplace(std::string(clip), 0).first;
  ++it->second;
  Record(AudioRequest::Kind::Music, clip);
  return true;
}

void RecordingAudioPlayer::StopMusic() {
  music_.clear();
  musicLength_ = 0;
  ++stopCount_;
  Record(AudioRequest::Kind::StopMusic, {});
}

bool RecordingAudioPlayer::PlaySound(std::string_view clip) {
  if (!Find(clip)) return false;
  // The clip was looked up first, so a missing one returns false even during a pause.
  if (paused_) return true;
  auto it = soundCounts_.find(clip);
  if (it == soundCounts_.end()) it = soundCounts_.emplace(std::string(clip), 0).first;
  ++it->second;
  Record(AudioRequest::Kind::Sound, clip);
  return true;
}

void RecordingAudioPlayer::Pause() {
  if (paused_) return;
  paused_ = true;
  ++pauseCount_;
  Record(AudioRequest::Kind::Pause, {});
}

void RecordingAudioPlayer::Resume() {
  if (!paused_) return;
  paused_ = false;
  ++resumeCount_;
  Record(AudioRequest::Kind::Resume, {});
}

void RecordingAudioPlayer::SetVolume(AudioChannel channel, float volume) {
  (channel == AudioChannel::Music ? musicVolume_ : soundVolume_) = ClampVolume(volume);
}

float RecordingAudioPlayer::Volume(AudioChannel channel) const {
  return channel == AudioChannel::Music ? musicVolume_ : soundVolume_;
}

std::vector<AudioRequest> RecordingAudioPlayer::Requests() const {
  std::vector<AudioRequest> out;
  out.reserve(stored_);
  // In a full ring the next slot to be overwritten holds the oldest request; before that the
  // oldest is in slot 0.
  const size_t first = stored_ < kKept ? 0 : next_;
  for (size_t i = 0; i < stored_; ++i) out.push_back(ring_[(first + i) % kKept]);
  return out;
}

long RecordingAudioPlayer::Count(AudioRequest::Kind kind, std::string_view clip) const {
  if (kind == AudioRequest::Kind::StopMusic) return stopCount_;
  if (kind == AudioRequest::Kind::Pause) return pauseCount_;
  if (kind == AudioRequest::Kind::Resume) return resumeCount_;
  const auto& counts = kind == AudioRequest::Kind::Music ? musicCounts_ : soundCounts_;
  auto it = counts.find(clip);
  return it == counts.end() ? 0 : it->second;
}

void RecordingAudioPlayer::Clear() {
  next_ = stored_ = 0;
  soundCounts_.clear();
  musicCounts_.clear();
  stopCount_ = 0;
}

namespace {
AudioPlayer* g_player = nullptr;
}

RecordingAudioPlayer& Audio::DefaultRecorder() {
  static RecordingAudioPlayer* recorder = new RecordingAudioPlayer();  // outlives late callers
  return *recorder;
}

AudioPlayer& Audio::Current() { return g_player ? *g_player : DefaultRecorder(); }

void Audio::SetCurrent(AudioPlayer* player) { g_player = player; }

}  // namespace engine
