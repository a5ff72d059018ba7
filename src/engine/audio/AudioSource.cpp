/*
 * Passes a scene object's requests to whichever player is current at the time of the call. Its own
 * volume is sent before each clip, so a newly set player receives it too.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

bool AudioSource::Play(std::string_view clip) {
  AudioPlayer& player = Audio::Current();
  player.SetVolume(channel_, volume_);
  return channel_ == AudioChannel::Music ? player.PlayMusic(clip) : player.PlaySound(clip);
}

void AudioSource::Stop() {
  // A sound already started plays to its end.
  if (channel_ == AudioChannel::Music) Audio::Current().StopMusic();
}

void AudioSource::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
  Audio::Current().SetVolume(channel_, volume_);
}

float AudioSource::ClipLength() const {
  return channel_ == AudioChannel::Music ? Audio::Current().MusicLength() : 0.0f;
}

}  // namespace engine
