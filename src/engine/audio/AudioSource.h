#pragma once
// A player on a scene object: one for the music (looping), one for the sounds. It keeps
// its volume, so a volume set before any clip played still holds for the first one.

#include <string_view>

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  explicit AudioSource(AudioChannel channel = AudioChannel::Sounds) : channel_(channel) {}

  AudioChannel channel() const { return channel_; }
  // The music source loops; sounds play once.
  bool loop() const { return channel_ == AudioChannel::Music; }

  // Music: the clip becomes the music and starts from the beginning. Sounds: plays once
  // over whatever plays. False (silence) when the clip is missing.
  bool Play(std::string_view clip);
  void Stop();
  void SetVolume(float volume);
  float volume() const { return volume_; }
  float ClipLength() const;

 private:
  AudioChannel channel_;
  float volume_ = 1;
};

}  // namespace engine
