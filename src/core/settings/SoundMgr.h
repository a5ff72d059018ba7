#pragma once
// Plays the background music and the one-shot sounds, on two players of the start-up
// object's children "musicBg" (looping) and "soundGo". The same sound is not restarted
// within playCD seconds, so a burst of taps or laps does not stack up into noise.

#include <map>
#include <string>
#include <string_view>

#include "core/base/SceneSingleton.h"
#include "engine/audio/AudioSource.h"

namespace lapyard {

class SoundMgr : public SceneSingleton<SoundMgr> {
 public:
  static constexpr std::string_view kTypeName = "SoundMgr";
  static constexpr std::string_view kFolder = "Sound/";

  float playCD = 0.1f;

  // The clip "Sound/" + name becomes the music, from its beginning; a missing clip changes
  // nothing.
  void PlayMusic(std::string_view name);
  // Once over whatever plays, unless the same name started less than playCD ago.
  void PlaySound(std::string_view name);
  void SetMusicVol(float vol, bool close);
  void SetSoundVo(float vol, bool close);
  // Seconds of the current music clip.
  float GetMusicLength() const;

  float musicVolume() const { return musicVolume_; }
  float soundVolume() const { return soundVolume_; }

 protected:
  void Awake() override;

 private:
  void EnsureSources();

  engine::AudioSource* bgSource = nullptr;
  engine::AudioSource* soundSource = nullptr;
  // Sound name -> unscaled time it last started.
  std::map<std::string, double, std::less<>> playRecord;
  // Volumes may be set before the players exist (the settings are read first of all).
  float musicVolume_ = 1;
  float soundVolume_ = 1;
  std::string clipName_;  // kept for its capacity: building a clip name must not allocate
};

}  // namespace lapyard
