#pragma once
// Music and sounds through SDL2_mixer: one music stream (looping) and a pool of channels
// for the one-shot sounds. Without an audio device the player stays silent after one log
// line; the game plays on as it would with the sound switched off.

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioFiles.h"
#include "engine/audio/AudioPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioPlayer final : public AudioPlayer {
 public:
  static constexpr int kChannels = 16;

  SdlAudioPlayer() = default;
  ~SdlAudioPlayer() override;
  SdlAudioPlayer(const SdlAudioPlayer&) = delete;
  SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

  // False (silent from then on) with one log line when there is no usable audio device.
  bool Open();
  void Close();
  bool open() const { return open_; }

  bool PlayMusic(std::string_view clip) override;
  void StopMusic() override;
  bool PlaySound(std::string_view clip) override;
  void SetVolume(AudioChannel channel, float volume) override;
  float Volume(AudioChannel channel) const override;
  float MusicLength() const override { return musicLength_; }
  void Pause() override;
  void Resume() override;
  bool paused() const override { return paused_; }

 private:
  Mix_Chunk* Chunk(std::string_view clip);
  void ApplyVolumes();

  bool open_ = false;
  bool paused_ = false;
  bool subsystem_ = false;
  Mix_Music* music_ = nullptr;
  std::string musicClip_;
  float musicLength_ = 0;
  // Loaded sounds by clip; a clip that could not be loaded is kept as null.
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  MissingClipLog missing_;
  float musicVolume_ = 1;
  float soundVolume_ = 1;
};

}  // namespace engine
