// The clock and the sound in the running game: the music starts with play, a return pays
// the seconds away, and the autosave and the quit leave a record for the next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "core/settings/SoundMgr.h"
#include "game/Launch.h"
#include "core/time/TimeMgr.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "support/GameHarness.h"

namespace lapyard {
namespace {

using testing::GameHarness;

// The time-away messages with their argument ("CheckOffline 300").
struct AwayLog {
  // The bus is given this object's address, so the log has to stay where it was built. The tests
  // create it before StartUp to catch the message sent by the start itself.
  AwayLog() {
    for (SendType t : {SendType::CheckOffline, SendType::RefreshOfflineTime}) {
      Send::RegisterMsg(t, BroadcastCallBack::Function<&AwayLog::On>(this));
    }
  }
  ~AwayLog() { Send::UnregisterReceiver(this); }
  // The fallback of -999 keeps a missing argument from passing for a real 0 in the log.
  static void On(void* self, const MsgArgs& args) {
    static_cast<AwayLog*>(self)->lines.push_back(std::string(SendTypeName(args.message())) + " " +
                                                 std::to_string(args.Long(0, -999)));
  }
  std::vector<std::string> lines;
};

class ClockAndSoundTest : public ::testing::Test {
 protected:
  // The player is installed before the test body builds its game, and taken out after the body's
  // game is gone but before the fixture's own player is destroyed.
  void SetUp() override { engine::Audio::SetCurrent(&audio); }
  void TearDown() override { engine::Audio::SetCurrent(nullptr); }
  engine::RecordingAudioPlayer audio;
};

TEST_F(ClockAndSoundTest, PlayStartsTheMusicOnTheStartupObjectsPlayer) {
  GameHarness h;
  ASSERT_TRUE(h.StartUp());
  engine::GameObject& go = h.game->launch().gameObject();
  ASSERT_NE(go.GetComponent<SoundMgr>(), nullptr);
  EXPECT_EQ(&SoundMgr::Instance(), go.GetComponent<SoundMgr>());
  EXPECT_NE(go.FindChild("musicBg"), nullptr);
  EXPECT_NE(go.FindChild("soundGo"), nullptr);
  // The whole list is compared, so a second music start or any sound effect during the start-up
  // would fail here.
  EXPECT_EQ(audio.Requests(), (std::vector<engine::AudioRequest>{{engine::AudioRequest::Kind::Music, "Sound/BGM"}}));
  EXPECT_EQ(audio.Volume(engine::AudioChannel::Music), 1.0f);
  EXPECT_GE(SoundMgr::Instance().GetMusicLength(), 20.0f);
}

TEST_F(ClockAndSoundTest, WithTheSoundSwitchedOffTheMusicRunsAtZeroUntilSwitchedOn) {
  GameHarness h;
  // The setting is stored before StartUp so that the start already finds the music switched off.
  h.store.SetInt(SettingsMgr::MUSIC_KEY, 0);
  ASSERT_TRUE(h.StartUp());
  // The track is requested even when silent, so switching on later only has to raise the volume.
  EXPECT_EQ(audio.music(), "Sound/BGM");
  EXPECT_EQ(audio.Volume(engine::AudioChannel::Music), 0.0f);
  SettingsMgr::Instance().SetOpenMusic(true);
  EXPECT_EQ(audio.Volume(engine::AudioChannel::Music), 1.0f);
}

TEST_F(ClockAndSoundTest, ComingBackPaysTheSecondsAwayOnceAndAFocusGainAloneNothing) {
  GameHarness h;
  AwayLog away;
  ASSERT_TRUE(h.StartUp());
  EXPECT_EQ(away.lines, (std::vector<std::string>{"CheckOffline 0"}));
  away.lines.clear();

  h.backend.Push(engine::AppEvent::FocusLost);
  // A pushed event waits for the next frame. Without this one the loss would be handled only after
  // the clock had moved, and the 300 s would not count as away.
  h.game->Frame();
  h.clock.AdvanceSeconds(300);
  h.backend.Push(engine::AppEvent::FocusGained);
  h.game->Frame();
  EXPECT_EQ(away.lines, (std::vector<std::string>{"RefreshOfflineTime 300", "CheckOffline 300"}));
  away.lines.clear();

  // The clock moves on by 50 s, but no focus loss came before this gain, so there is no absence to
  // pay.
  h.clock.AdvanceSeconds(50);
  h.backend.Push(engine::AppEvent::FocusGained);
  h.game->Frame();
  EXPECT_EQ(away.lines, (std::vector<std::string>{"CheckOffline 0"}));
}

TEST_F(ClockAndSoundTest, TimePlayedWithoutFocusIsNotPaidAgainAsTimeAway) {
  GameHarness h;
  AwayLog away;
  ASSERT_TRUE(h.StartUp());
  struct Case {
    double played;  // seconds the loop kept running without focus
    double wall;    // seconds the clock moved meanwhile
    std::string expected;
  };
  // The time paid is the wall time less the time played: 320 - 20 = 300 in the second case. All
  // three run one after another in the same game, so a return must also leave nothing over for the
  // next case.
  const Case cases[] = {
      {100, 100, "CheckOffline 0"},   // a desktop window in the background, autosaving
      {20, 320, "CheckOffline 300"},  // then the machine slept
      {0, 600, "CheckOffline 600"},   // a phone: the loop stopped
  };
  for (const Case& c : cases) {
    h.backend.Push(engine::AppEvent::FocusLost);
    h.game->Frame();
    // The clock and the loop are moved separately: first the time played passes on both, then the
    // rest passes on the clock alone, as when no frames run.
    h.clock.AdvanceSeconds(c.played);
    h.game->RunSeconds(c.played);
    h.clock.AdvanceSeconds(c.wall - c.played);
    away.lines.clear();
    h.backend.Push(engine::AppEvent::FocusGained);
    h.game->Frame();
    // The next line reads the second message, so the test must stop here if there are fewer than
    // two.
    ASSERT_EQ(away.lines.size(), 2u);
    EXPECT_EQ(away.lines[1], c.expected) << c.played << " of " << c.wall;
  }
}

TEST_F(ClockAndSoundTest, TheAutosaveAndTheQuitWriteTheQuitRecordWithoutMakingTheGameAway) {
  GameHarness h;
  AwayLog away;
  ASSERT_TRUE(h.StartUp());
  EXPECT_FALSE(h.store.HasKey(TimeMgr::QUIT_GAME_RECORD));
  h.clock.AdvanceSeconds(31);
  h.game->RunSeconds(31);
  // The clock was moved before the frames ran and has stood still since, so a save in any of those
  // frames carries the same stamp as the one read here.
  EXPECT_EQ(h.store.GetString(TimeMgr::QUIT_GAME_RECORD, ""), std::to_string(TimeMgr::Instance().GetTimeStamp(true)));
  EXPECT_FALSE(TimeMgr::Instance().isFocusOut);

  away.lines.clear();
  h.backend.Push(engine::AppEvent::FocusGained);
  h.game->Frame();
  EXPECT_EQ(away.lines, (std::vector<std::string>{"CheckOffline 0"}));  // no return was measured

  // Another 12 s make the quit's stamp differ from the autosave's, so a record left over from the
  // autosave would not match.
  h.clock.AdvanceSeconds(12);
  h.game->Quit();
  h.game->Frame();
  EXPECT_EQ(h.store.GetString(TimeMgr::QUIT_GAME_RECORD, ""), std::to_string(TimeMgr::Instance().GetTimeStamp(true)));
}

}  // namespace
}  // namespace lapyard
