#pragma once
// Music and one-shot sounds. The game plays clips by resource name ("Sound/BGM"); a player
// finds the file under the resource root. Two players exist: the recording one here, silent,
// for headless runs and tests, and the SDL2_mixer one beside the window backend.
//
// A clip that cannot be had is silence: the player logs one line for it, once per name, and
// the call reports false.

#include <string_view>

namespace engine {

enum class AudioChannel { Music, Sounds };

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;

  // The clip becomes the music and starts from its beginning, looping; the music before it
  // stops. False when the clip is missing (the music before it then plays on).
  virtual bool PlayMusic(std::string_view clip) = 0;
  virtual void StopMusic() = 0;
  // Once, over whatever is playing.
  virtual bool PlaySound(std::string_view clip) = 0;
  // 0 (silent) .. 1 (full); values outside are clamped.
  virtual void SetVolume(AudioChannel channel, float volume) = 0;
  virtual float Volume(AudioChannel channel) const = 0;
  // Seconds of the current music clip; 0 when there is none or it cannot be told.
  virtual float MusicLength() const = 0;
  // Holds the music and every sound where they are (an advert is on screen) and lets them
  // go on. While paused, a new sound is dropped and new music waits paused; pausing twice
  // is one pause.
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual bool paused() const = 0;
};

class RecordingAudioPlayer;

class Audio {
 public:
  // The player set by the app, else a process-wide recording player.
  static AudioPlayer& Current();
  // Not owned; nullptr goes back to the process-wide recording player.
  static void SetCurrent(AudioPlayer* player);
  static RecordingAudioPlayer& DefaultRecorder();
};

// Clamped to 0..1; anything not a number is 0.
float ClampVolume(float volume);

}  // namespace engine
