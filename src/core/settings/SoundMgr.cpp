/*
 * Turns a sound name into a clip path and plays it on one of two child audio sources. The sources
 * are made in Awake or by the first play call, whichever comes first, and take the volumes held in
 * the fields at that moment.
 */
#include "core/settings/SoundMgr.h"

#include "engine/base/FrameTime.h"
#include "engine/scene/GameObject.h"

namespace lapyard {
namespace {

engine::AudioSource* MakeSource(engine::GameObject& parent, const char* name, engine::AudioChannel channel) {
  // An existing child or source is reused, so a repeated call makes no duplicates; the channel
  // matters just for a newly added source.
  engine::GameObject* child = parent.FindChild(name);
  if (!child) child = engine::GameObject::Create(name, &parent);
  engine::AudioSource* source = child->GetComponent<engine::AudioSource>();
  return source ? source : child->AddComponent<engine::AudioSource>(channel);
}

}  // namespace

void SoundMgr::Awake() {
  if (!ClaimInstance()) return;
  EnsureSources();
}

void SoundMgr::EnsureSources() {
  if (bgSource && soundSource) return;
  bgSource = MakeSource(gameObject(), "musicBg", engine::AudioChannel::Music);
  soundSource = MakeSource(gameObject(), "soundGo", engine::AudioChannel::Sounds);
  bgSource->SetVolume(musicVolume_);
  soundSource->SetVolume(soundVolume_);
}

void SoundMgr::PlayMusic(std::string_view name) {
  EnsureSources();
  clipName_.assign(kFolder).append(name);
  bgSource->Play(clipName_);
}

void SoundMgr::PlaySound(std::string_view name) {
  EnsureSources();
  const double now = engine::Time().unscaledTime;
  auto it = playRecord.find(name);
  if (it != playRecord.end()) {
    // With playCD at 0.1, a start at 5.00 blocks a call at 5.05 and lets one at 5.12 through. A
    // blocked call leaves the recorded time alone; otherwise steady fast tapping would keep the
    // sound mute.
    if (now - it->second < playCD) return;
    it->second = now;
  } else {
    playRecord.emplace(std::string(name), now);
  }
  clipName_.assign(kFolder).append(name);
  soundSource->Play(clipName_);
}

void SoundMgr::SetMusicVol(float vol, bool close) {
  // Closing replaces the stored volume with 0, so reopening needs the wanted level passed in
  // again.
  musicVolume_ = close ? 0.0f : engine::ClampVolume(vol);
  if (bgSource) bgSource->SetVolume(musicVolume_);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
  soundVolume_ = close ? 0.0f : engine::ClampVolume(vol);
  if (soundSource) soundSource->SetVolume(soundVolume_);
}

float SoundMgr::GetMusicLength() const { return bgSource ? bgSource->ClipLength() : 0.0f; }

}  // namespace lapyard
