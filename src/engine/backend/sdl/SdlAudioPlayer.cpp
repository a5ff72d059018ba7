/*
 * Plays clips through SDL_mixer, keeping one music stream loaded at a time and each sound chunk in
 * memory until the player closes. Volumes and the pause flag are kept here as well as in the
 * mixer, so they can be changed while no device is open. Opening applies the stored volumes, and
 * music started during a pause is held at once. Without an open device, play requests return false
 * and the other calls only update the stored state.
 */
#include "engine/backend/sdl/SdlAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

// Scales 0..1 to the mixer's integer range, whose maximum is 128: 0.5 gives 64, and out-of-range
// input is clamped first.
int MixVolume(float volume) { return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioPlayer::~SdlAudioPlayer() { Close(); }

bool SdlAudioPlayer::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("sound is off: no audio (") + SDL_GetError() + ")");
    return false;
  }
  // Set before the device is opened, so that Close gives the subsystem back when Mix_OpenAudio
  // fails and open_ is still false.
  subsystem_ = true;
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    Log::Warning(std::string("sound is off: the audio device cannot be opened (") + Mix_GetError() + ")");
    Close();
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  ApplyVolumes();
  return true;
}

// Playback halts before its data is freed, and chunks and music are freed before Mix_CloseAudio,
// while the mixer that made them is still up. Each step tests its own flag or pointer, so this
// also works after a failed Open or a second time.
void SdlAudioPlayer::Close() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  if (music_) {
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  musicClip_.clear();
  musicLength_ = 0;
  if (open_) {
    Mix_CloseAudio();
    open_ = false;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The last part of SDL to close ends it (the window may have closed first).
    if (SDL_WasInit(0) == 0) SDL_Quit();
    subsystem_ = false;
  }
}

bool SdlAudioPlayer::PlayMusic(std::string_view clip) {
  if (!open_) return false;
  // Asking for the loaded clip again skips the disk and just restarts it. A new clip is loaded
  // before the old one is halted, so a missing or unreadable file leaves the current music
  // playing.
  if (clip != musicClip_ || !music_) {
    const std::optional<std::filesystem::path> file = FindAudioFile(clip);
    Mix_Music* music = file ? Mix_LoadMUS(file->c_str()) : nullptr;
    if (!music) {
      if (file) Log::Warning("audio clip " + std::string(clip) + " cannot be read: " + Mix_GetError());
      missing_.Report(clip);
      return false;
    }
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = music;
    musicClip_.assign(clip);
    const double length = Mix_MusicDuration(music_);
    // The mixer reports a negative duration when it cannot tell; that becomes 0.
    musicLength_ = length > 0 ? static_cast<float>(length) : 0.0f;
  }
  if (Mix_PlayMusic(music_, -1) != 0) {
    Log::Warning("music " + musicClip_ + " cannot be played: " + Mix_GetError());
    return false;
  }
  Mix_VolumeMusic(MixVolume(musicVolume_));
  // Holds the new music at its beginning until Resume.
  if (paused_) Mix_PauseMusic();
  return true;
}

void SdlAudioPlayer::StopMusic() {
  if (open_) Mix_HaltMusic();
}

Mix_Chunk* SdlAudioPlayer::Chunk(std::string_view clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  const std::optional<std::filesystem::path> file = FindAudioFile(clip);
  Mix_Chunk* chunk = file ? Mix_LoadWAV(file->c_str()) : nullptr;
  if (!chunk && file) Log::Warning("audio clip " + std::string(clip) + " cannot be read: " + Mix_GetError());
  // A null is stored too, so an unreadable file is tried and warned about once, not at each
  // request.
  chunks_.emplace(std::string(clip), chunk);
  return chunk;
}

bool SdlAudioPlayer::PlaySound(std::string_view clip) {
  if (!open_) return false;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) {
    missing_.Report(clip);
    return false;
  }
  // A sound started while paused would play over the pause (and late after it).
  if (paused_) return true;
  // Every channel busy: this sound is dropped; the ones playing are not cut off.
  return Mix_PlayChannel(-1, chunk, 0) >= 0;
}

void SdlAudioPlayer::Pause() {
  if (paused_) return;
  paused_ = true;
  // The flag changes even with no device, so paused() answers the same with or without sound.
  if (!open_) return;
  Mix_PauseMusic();
  Mix_Pause(-1);
}

void SdlAudioPlayer::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (!open_) return;
  Mix_ResumeMusic();
  Mix_Resume(-1);
}

void SdlAudioPlayer::SetVolume(AudioChannel channel, float volume) {
  (channel == AudioChannel::Music ? musicVolume_ : soundVolume_) = ClampVolume(volume);
  ApplyVolumes();
}

float SdlAudioPlayer::Volume(AudioChannel channel) const {
  return channel == AudioChannel::Music ? musicVolume_ : soundVolume_;
}

void SdlAudioPlayer::ApplyVolumes() {
  if (!open_) return;
  Mix_VolumeMusic(MixVolume(musicVolume_));
  Mix_Volume(-1, MixVolume(soundVolume_));
}

}  // namespace engine
