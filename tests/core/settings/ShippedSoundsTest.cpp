// The shipped sounds: every clip the game names exists, in the format the tool writes, the
// music long enough to loop calmly and the one-shots short.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/SoundMgr.h"
#include "core/settings/SoundType.h"
#include "engine/audio/AudioFiles.h"

namespace lapyard {
namespace {

TEST(ShippedSounds, EveryClipExistsInTheExpectedShape) {
  struct Case {
    std::string_view name;
    double minSeconds;
    double maxSeconds;
  };
  const Case cases[] = {
      {"BGM", 20.0, 60.0},
      {SoundTypeName(SoundType::Click), 0.02, 0.3},
      {SoundTypeName(SoundType::Collect), 0.1, 1.5},
      {SoundTypeName(SoundType::Earn), 0.1, 1.0},
      {SoundTypeName(SoundType::GradeUp), 0.3, 2.5},
  };
  for (const Case& c : cases) {
    const std::string clip = std::string(SoundMgr::kFolder) + std::string(c.name);
    const auto file = engine::FindAudioFile(clip);
    ASSERT_TRUE(file) << clip;
    const auto info = engine::ReadWavInfo(*file);
    ASSERT_TRUE(info) << clip;
    EXPECT_EQ(info->channels, 1) << clip;
    EXPECT_EQ(info->sampleRate, 22050) << clip;
    EXPECT_EQ(info->bitsPerSample, 16) << clip;
    EXPECT_GE(info->seconds, c.minSeconds) << clip;
    EXPECT_LE(info->seconds, c.maxSeconds) << clip;
  }
}

}  // namespace
}  // namespace lapyard
