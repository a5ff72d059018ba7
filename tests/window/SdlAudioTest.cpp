// The SDL2_mixer player on SDL's dummy audio device (no sound card needed): the shipped
// clips load and play, a missing one is silence, and no device at all is one line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/backend/sdl/SdlAudioPlayer.h"
#include "engine/backend/sdl/SdlRumble.h"
#include "engine/base/Log.h"

namespace engine::test {
namespace {

TEST(SdlAudio, PlaysTheShippedMusicAndSoundsOnADevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioPlayer player;
  ASSERT_TRUE(player.Open());
  EXPECT_TRUE(player.PlayMusic("Sound/BGM"));
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_NEAR(player.MusicLength(), 21.333f, 0.01f);
  EXPECT_TRUE(player.PlaySound("Sound/Click"));
  EXPECT_TRUE(player.PlaySound("Sound/Click"));  // the repeat guard is the game's, not the player's

  player.SetVolume(AudioChannel::Music, 0.0f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  player.SetVolume(AudioChannel::Music, 0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  player.SetVolume(AudioChannel::Sounds, 3.0f);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);

  // An advert on screen: the music and the sounds hold, new sounds wait for nobody.
  EXPECT_TRUE(player.PlaySound("Sound/Click"));
  // The mixer stamps a held channel with the tick count and reads a stamp of 0 as "not held",
  // so a pause in the very first millisecond after the device opened would not take.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  player.Pause();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), Mix_Paused(-1)) << "every playing channel is held";
  const int held = Mix_Playing(-1);
  EXPECT_TRUE(player.PlaySound("Sound/Click"));
  EXPECT_EQ(Mix_Playing(-1), held) << "no sound starts during the pause";
  player.Resume();
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(Mix_Paused(-1), 0);

  LogCapture log;
  EXPECT_FALSE(player.PlayMusic("Sound/NoSuchTune"));
  EXPECT_FALSE(player.PlaySound("Sound/NoSuchTune"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(Mix_PlayingMusic(), 1);  // the music before plays on
  player.Close();
  EXPECT_FALSE(player.PlaySound("Sound/Click"));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(SdlAudio, WithoutADeviceItIsOneLineAndSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  SdlAudioPlayer player;
  EXPECT_FALSE(player.Open());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sound is off"));
  EXPECT_FALSE(player.PlayMusic("Sound/BGM"));
  EXPECT_FALSE(player.PlaySound("Sound/Click"));
  EXPECT_EQ(player.MusicLength(), 0.0f);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlRumble, WithoutAControllerPulsesAreCountedAndIgnored) {
  SdlRumble rumble;
  if (!rumble.Open()) GTEST_SKIP() << "no game controller support here";
  for (size_t k = 0; k < kHapticKindCount; ++k) {
    const RumbleShape shape = RumbleFor(static_cast<HapticKind>(k));
    EXPECT_GT(shape.ms, 0u) << HapticKindName(static_cast<HapticKind>(k));
    EXPECT_LE(shape.ms, 200u);
  }
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a controller is connected";
  rumble.Pulse(HapticKind::LightImpact);
  rumble.Pulse(HapticKind::MediumImpact);
  EXPECT_EQ(rumble.ignored(), 2);
}

}  // namespace
}  // namespace engine::test
