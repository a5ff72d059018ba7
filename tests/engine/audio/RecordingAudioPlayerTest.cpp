// The silent player: it refuses missing clips as the real one does, keeps a bounded record
// and reads clip lengths from the WAV headers.
#include "engine/audio/RecordingAudioPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/audio/AudioFiles.h"
#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Builds small WAV files in a temporary folder and plays them through a player that keeps a list
// of requests where sound would be. The fixture writes one whole clip and one broken one and
// points the global resource root at the folder, so clip names resolve there. The tests then
// compare what the player answered with what it recorded: refusals, clip length, the bounded list
// beside the full counts, pausing and volume limits.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Lowest byte first, as RIFF wants it: 3 becomes 03 00 00 00. The brace list keeps the zero bytes,
// which a C string would end at.
std::string Le32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Le16(uint16_t v) { return {char(v), char(v >> 8)}; }

// A PCM WAV with an extra chunk before the data, as some editors write it.
std::string Wav(uint16_t channels, uint32_t rate, uint32_t dataBytes) {
  const uint32_t byteRate = rate * channels * 2;
  std::string fmt = Le16(1) + Le16(channels) + Le32(rate) + Le32(byteRate) + Le16(uint16_t(channels * 2)) + Le16(16);
  // The LIST chunk states 3 bytes but takes 4, since RIFF pads odd chunks to an even length. A
  // reader that skips just the stated size lands on the pad byte and misses "fmt ".
  std::string body = "WAVE" + std::string("LIST") + Le32(3) + "abc" + '\0' + "fmt " + Le32(16) + fmt + "data" +
                     Le32(dataBytes) + std::string(dataBytes, '\0');
  return "RIFF" + Le32(uint32_t(body.size())) + body;
}

class RecordingAudioPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 66150 data bytes at 22050 * 1 * 2 = 44100 bytes a second make the 1.5 seconds the length
    // test expects.
    WriteFile(dir.Path() / "Sound/Tone.wav", Wav(1, 22050, 22050 * 2 * 3 / 2));
    WriteFile(dir.Path() / "Sound/Broken.wav", "RIFF....WAVEfmt ");
    Resources::SetRoot(dir.Path());
  }
  // The root is global, so it is cleared before the temporary folder goes away.
  void TearDown() override { Resources::SetRoot({}); }

  lapyard::test::TempDir dir;
  RecordingAudioPlayer player;
};

TEST_F(RecordingAudioPlayerTest, ClipsAreFoundWithTheirLengthAndMissingOnesRefusedOnce) {
  LogCapture log;
  EXPECT_TRUE(player.PlayMusic("Sound/Tone"));
  EXPECT_FLOAT_EQ(player.MusicLength(), 1.5f);
  EXPECT_FALSE(player.PlayMusic("Sound/Gone"));
  EXPECT_FALSE(player.PlaySound("Sound/Gone"));
  // Two refusals, as music and as sound, share one warning because the clip name is the same.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(player.music(), "Sound/Tone");
  EXPECT_TRUE(player.PlaySound("Sound/Broken"));  // a file that exists plays, even if unreadable here
  EXPECT_FALSE(ReadWavInfo(dir.Path() / "Sound/Broken.wav"));
  EXPECT_FALSE(ReadWavInfo(dir.Path() / "Sound/none.wav"));
}

TEST_F(RecordingAudioPlayerTest, TheRecordKeepsTheLatestRequestsAndCountsThemAll) {
  // With the music request there are kKept + 11 in all, so the oldest 11 sounds fall out of the
  // list while Count still reports every sound.
  const long total = static_cast<long>(RecordingAudioPlayer::kKept) + 10;
  for (long i = 0; i < total; ++i) player.PlaySound("Sound/Tone");
  player.PlayMusic("Sound/Tone");
  const auto requests = player.Requests();
  ASSERT_EQ(requests.size(), RecordingAudioPlayer::kKept);
  EXPECT_EQ(requests.back(), (AudioRequest{AudioRequest::Kind::Music, "Sound/Tone"}));
  EXPECT_EQ(requests.front(), (AudioRequest{AudioRequest::Kind::Sound, "Sound/Tone"}));
  EXPECT_EQ(player.Count(AudioRequest::Kind::Sound, "Sound/Tone"), total);
}

TEST_F(RecordingAudioPlayerTest, APauseHoldsEverythingOnceDropsNewSoundsAndEndsWithOneResume) {
  EXPECT_TRUE(player.PlayMusic("Sound/Tone"));
  player.Pause();
  player.Pause();
  EXPECT_TRUE(player.paused());
  EXPECT_TRUE(player.PlaySound("Sound/Tone")) << "the clip is there; it is dropped, not missing";
  EXPECT_FALSE(player.PlaySound("Sound/Gone"));
  player.Resume();
  player.Resume();
  EXPECT_FALSE(player.paused());
  EXPECT_TRUE(player.PlaySound("Sound/Tone"));
  // The second Pause and the second Resume leave no entry, and neither does the sound dropped in
  // between.
  EXPECT_EQ(player.Requests(), (std::vector<AudioRequest>{{AudioRequest::Kind::Music, "Sound/Tone"},
                                                           {AudioRequest::Kind::Pause, ""},
                                                           {AudioRequest::Kind::Resume, ""},
                                                           {AudioRequest::Kind::Sound, "Sound/Tone"}}));
  EXPECT_EQ(player.Count(AudioRequest::Kind::Pause, ""), 1);
  EXPECT_EQ(player.Count(AudioRequest::Kind::Sound, "Sound/Tone"), 1);
}

TEST_F(RecordingAudioPlayerTest, VolumesAreClamped) {
  struct Case {
    float set;
    float read;
  };
  // NaN fails every comparison, so a clamp made of plain comparisons could let it through; it must
  // read back as 0.
  for (const Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
    player.SetVolume(AudioChannel::Sounds, c.set);
    EXPECT_EQ(player.Volume(AudioChannel::Sounds), c.read) << c.set;
  }
}

}  // namespace
}  // namespace engine
