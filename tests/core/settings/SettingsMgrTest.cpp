// The player's settings: the language chosen on a first run and kept, the sound switch,
// the repeat guard of the sounds, the vibration switch.
#include "core/settings/SettingsMgr.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/settings/SoundMgr.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lapyard {
namespace {

using engine::AudioRequest;

// The fixture puts an in-memory store and a recording player behind the settings, so a test can
// read back what was saved and what was asked to play. Language changes arrive as messages and are
// counted. The settings object is a singleton that outlives each test, so tests that depend on a
// switch or the language call Init() to load it from their own fresh store. Time for the repeat
// guard moves through Wait().
class SettingsMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalSave::UseStore(&store);
    engine::Audio::SetCurrent(&audio);
    // An empty LC_ALL counts as unset in POSIX, and these two would then decide; clearing them
    // keeps the "" case independent of the host.
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Function<&SettingsMgrTest::OnLang>(this));
  }
  // The store, the player and the receiver all live in this fixture, so the global links to them
  // must be cut before it is destroyed.
  void TearDown() override {
    Send::UnregisterReceiver(this);
    engine::Audio::SetCurrent(nullptr);
    LocalSave::UseStore(nullptr);
  }
  static void OnLang(void* self, const MsgArgs&) { ++static_cast<SettingsMgrTest*>(self)->langChanges; }
  // Moves the frame clock the repeat guard reads.
  static void Wait(float seconds) { engine::Time().Advance(seconds, false); }

  long Sounds(std::string_view clip) const { return audio.Count(AudioRequest::Kind::Sound, clip); }

  engine::MemoryPrefStore store;
  engine::RecordingAudioPlayer audio;
  SettingsMgr& settings = SettingsMgr::Instance();
  int langChanges = 0;
};

TEST_F(SettingsMgrTest, AFirstRunTakesTheMachineLanguageWhenOfferedAndKeepsItAfter) {
  struct Case {
    const char* locale;
    Language expected;
  };
  // Encoding and modifier suffixes do not matter, the region separates the two Chinese scripts,
  // and a bare "zh" means Simplified. Polish is not offered and "C" names no language, so both
  // give English.
  const Case cases[] = {
      {"pt_BR.UTF-8", Language::Portuguese},         {"pl_PL.UTF-8", Language::English},
      {"zh_TW.UTF-8", Language::ChineseTraditional}, {"zh_CN.UTF-8", Language::ChineseSimplified},
      {"zh", Language::ChineseSimplified},           {"de_DE@euro", Language::German},
      {"C", Language::English},                      {"", Language::English},
  };
  for (const Case& c : cases) {
    store.DeleteAll();
    langChanges = 0;
    setenv("LC_ALL", c.locale, 1);
    settings.Init();
    EXPECT_EQ(SettingsMgr::CurLang(), c.expected) << c.locale;
    // The default -99 matches no expected language, so a choice that was never saved fails here.
    EXPECT_EQ(store.GetInt(SettingsMgr::CUR_LANGUAGE_KEY, -99), static_cast<int>(c.expected)) << c.locale;
    // The message is due even when the language stays the same: "C" and "" both give English, one
    // after the other.
    EXPECT_EQ(langChanges, 1) << c.locale;
  }

  store.DeleteAll();
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  settings.Init();
  setenv("LC_ALL", "ja_JP.UTF-8", 1);  // the machine changed; the player's language did not
  settings.Init();
  EXPECT_EQ(SettingsMgr::CurLang(), Language::Portuguese);

  settings.SetCurLang(Language::Japanese);
  settings.Init();
  EXPECT_EQ(SettingsMgr::CurLang(), Language::Japanese);
}

TEST_F(SettingsMgrTest, LanguageNamesFollowTheList) {
  struct Case {
    int number;
    std::string_view name;
  };
  // 27 and -1 have no name of their own and get the English one.
  const Case cases[] = {{10, "English"}, {6, "简体中文"}, {41, "繁體中文"}, {28, "Português"}, {23, "한국어"}, {37, "Türkçe"}, {27, "English"}, {-1, "English"}};
  for (const Case& c : cases) EXPECT_EQ(settings.GetLanguageDesc(static_cast<Language>(c.number)), c.name) << c.number;
  ASSERT_EQ(settings.languageDic().size(), 15u);
  EXPECT_EQ(settings.languageDic()[1].language, Language::ChineseSimplified);
  EXPECT_EQ(settings.languageDic()[14].language, Language::Vietnamese);
}

TEST_F(SettingsMgrTest, SwitchedOffTheSoundsAreSilentAndTheMusicIsAtZero) {
  settings.Init();
  EXPECT_TRUE(settings.OpenMusic());
  EXPECT_EQ(audio.Volume(engine::AudioChannel::Music), 1.0f);

  settings.SetOpenMusic(false);
  EXPECT_EQ(store.GetInt(SettingsMgr::MUSIC_KEY, -1), 0);
  EXPECT_EQ(audio.Volume(engine::AudioChannel::Music), 0.0f);
  // Puts the repeat guard out of play, so the silence below can only come from the switch.
  Wait(1);
  settings.PlaySound(SoundType::Click);
  settings.PlaySound(SoundType::Earn, true);
  EXPECT_TRUE(audio.Requests().empty());

  settings.Init();  // the switch is kept across runs
  EXPECT_FALSE(settings.OpenMusic());
  EXPECT_EQ(audio.Volume(engine::AudioChannel::Music), 0.0f);

  settings.SetOpenMusic(true);
  EXPECT_EQ(audio.Volume(engine::AudioChannel::Music), 1.0f);
  // The clock has not moved since the silent Click above, so a call made while switched off must
  // not hold this one back.
  settings.PlaySound(SoundType::Click);
  settings.PlaySound(SoundType::GradeUp, true);
  EXPECT_EQ(audio.Requests(), (std::vector<AudioRequest>{{AudioRequest::Kind::Sound, "Sound/Click"},
                                                         {AudioRequest::Kind::Music, "Sound/GradeUp"}}));
}

// Counted from the first Click, calls at 0, 0.11 and 0.22 s play, while those at 0.05 and 0.16 s
// are refused.
TEST_F(SettingsMgrTest, TheSameSoundIsNotRestartedWithinATenthOfASecond) {
  settings.Init();
  Wait(1);
  settings.PlaySound(SoundType::Click);
  settings.PlaySound(SoundType::Click);
  settings.PlaySound(SoundType::Collect);  // another sound has its own guard
  EXPECT_EQ(Sounds("Sound/Click"), 1);
  EXPECT_EQ(Sounds("Sound/Collect"), 1);
  Wait(0.05f);
  settings.PlaySound(SoundType::Click);
  EXPECT_EQ(Sounds("Sound/Click"), 1);
  Wait(0.06f);
  settings.PlaySound(SoundType::Click);
  EXPECT_EQ(Sounds("Sound/Click"), 2);
  // A refused call does not restart the guard: 0.05 s after the last played one it plays.
  Wait(0.05f);
  settings.PlaySound(SoundType::Click);
  Wait(0.06f);
  // This is 0.11 s after the last played Click but only 0.06 s after the refused one, so a guard
  // restarted by refusals would keep it silent.
  settings.PlaySound(SoundType::Click);
  EXPECT_EQ(Sounds("Sound/Click"), 3);
}

TEST_F(SettingsMgrTest, VibrationFollowsItsOwnSwitchReadAtEachUse) {
  engine::RecordingHaptics haptics;
  engine::Haptics::SetCurrent(&haptics);
  settings.Init();
  settings.SetOpenMusic(false);  // the sound switch has no say
  settings.PlayVibrate(engine::HapticKind::LightImpact);
  settings.SetOpenVirate(false);
  EXPECT_FALSE(settings.OpenVirate());
  settings.PlayVibrate(engine::HapticKind::LightImpact);
  // Written past the setter, so a value cached by SetOpenVirate(false) would wrongly suppress the
  // next call.
  store.SetInt(SettingsMgr::VIRATE_KEY, 1);
  settings.PlayVibrate(engine::HapticKind::MediumImpact);
  // The recorder is a local object, so it is unlinked before it goes out of scope.
  engine::Haptics::SetCurrent(nullptr);
  EXPECT_EQ(haptics.Count(engine::HapticKind::LightImpact), 1);
  EXPECT_EQ(haptics.Count(engine::HapticKind::MediumImpact), 1);
  EXPECT_EQ(haptics.Total(), 2);
}

TEST_F(SettingsMgrTest, AMissingClipIsOneLogLineAndSilence) {
  settings.Init();
  SoundMgr& sound = SoundMgr::Instance();
  sound.PlayMusic("BGM");
  EXPECT_GE(sound.GetMusicLength(), 20.0f);
  engine::LogCapture log;
  sound.PlayMusic("NoSuchTune");
  // The waits outlast the repeat guard, so the single log line cannot be explained by calls the
  // guard refused.
  Wait(1);
  sound.PlaySound("NoSuchTune");
  Wait(1);
  sound.PlaySound("NoSuchTune");
  // A name that climbs out of the sound folder must add no play request either; the line count
  // below ignores it.
  sound.PlaySound("../../etc/passwd");
  int lines = 0;
  for (const auto& line : log.Lines()) lines += line.text.find("NoSuchTune") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(audio.music(), "Sound/BGM");  // the music before plays on
  EXPECT_EQ(audio.Requests().size(), 1u);
}

}  // namespace
}  // namespace lapyard
