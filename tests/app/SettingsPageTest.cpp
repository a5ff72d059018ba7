// The settings page: the sound and vibration switches act at once and are kept, the language
// window switches every shown text, and the number notation reaches the shown amounts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/refdata/RefLanguage.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "support/GameHarness.h"
#include "support/RunProgram.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "ui/LanguageWindow.h"
#include "ui/SettingWindow.h"
#include "ui/SpinWindow.h"
#include "ui/SwitchProxy.h"
#include "ui/WindowCatalog.h"
#include "ui/WindowMgr.h"

namespace lapyard {
namespace {

using testing::GameHarness;

constexpr std::string_view kSound = "Root/proxyRoot/SettingRoot/Sound";
constexpr std::string_view kVibrate = "Root/proxyRoot/SettingRoot/Vibrate";

struct Page {
  Page() {
    engine::Audio::SetCurrent(&audio);
    engine::Haptics::SetCurrent(&haptics);
  }
  ~Page() {
    engine::Audio::SetCurrent(nullptr);
    engine::Haptics::SetCurrent(nullptr);
  }
  void Start() { ASSERT_TRUE(h.StartUp()); }
  void Play(double seconds) {
    const double end = engine::Time().unscaledTime + seconds;
    while (engine::Time().unscaledTime < end) h.game->Frame();
  }
  SettingWindow* Open() {
    WindowMgr::Instance().OpenWindow<SettingWindow>();
    Play(0.5);
    return SettingWindow::Instance();
  }
  template <class T>
  static T* Get(BaseWindow* w, std::string_view path) {
    return w ? w->gameObject().FindComponent<T>(path) : nullptr;
  }
  static float KnobX(BaseWindow* w, std::string_view path) {
    std::string knob(path);
    knob += "/imgChoose/imgPoint";
    const engine::GameObject* o = w->gameObject().Find(knob);
    return o ? engine::RectTransform::Of(*o)->anchoredPosition().x : -999.0f;
  }
  long Clicks() const { return audio.Count(engine::AudioRequest::Kind::Sound, "Sound/Click"); }

  engine::RecordingAudioPlayer audio;
  engine::RecordingHaptics haptics;
  GameHarness h;
};

// Each switch flips its setting at once, stores it, shows it, and slides its knob there.
TEST(SettingsPage, EachSwitchActsAtOnceIsStoredAndShowsItsState) {
  struct Case {
    std::string_view path;
    std::string_view key;
    std::string_view captionOn;
    std::string_view captionOff;
    std::string_view iconOff;
  };
  Page p;
  p.Start();
  SettingWindow* w = p.Open();
  ASSERT_NE(w, nullptr);
  for (const Case& c : {Case{kSound, SettingsMgr::MUSIC_KEY, "Sound: On", "Sound: Off", "soundOff"},
                        Case{kVibrate, SettingsMgr::VIRATE_KEY, "Vibration: On", "Vibration: Off", "vibrateOff"}}) {
    SCOPED_TRACE(c.path);
    std::string des(c.path);
    des += "/txtDes";
    EXPECT_EQ(Page::Get<engine::Label>(w, des)->text(), c.captionOn);
    EXPECT_FLOAT_EQ(Page::KnobX(w, c.path), -SwitchProxy::MOVE_POINT_X);  // shown on, without a slide

    Page::Get<engine::Button>(w, c.path)->Click();
    EXPECT_EQ(LocalSave::GetBool(c.key, true), false);
    EXPECT_EQ(Page::Get<engine::Label>(w, des)->text(), c.captionOff);
    std::string icon(c.path);
    icon += "/imgIcon";
    EXPECT_EQ(Page::Get<engine::UiImage>(w, icon)->spriteName(), c.iconOff);
    std::string track(c.path);
    track += "/imgChoose";
    EXPECT_EQ(Page::Get<engine::UiImage>(w, track)->colour(), ToolMgr::HexToColor("B8D8E4FF"));
    p.Play(0.1);
    const float mid = Page::KnobX(w, c.path);
    EXPECT_GT(mid, -SwitchProxy::MOVE_POINT_X);
    EXPECT_LT(mid, SwitchProxy::MOVE_POINT_X);
    p.Play(0.3);
    EXPECT_FLOAT_EQ(Page::KnobX(w, c.path), SwitchProxy::MOVE_POINT_X);
  }

  // With both off, a button's click is silent and no pulse reaches the device.
  EXPECT_EQ(p.audio.Volume(engine::AudioChannel::Music), 0.0f);
  const long clicks = p.Clicks();
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  SettingsMgr::Instance().PlayVibrate(engine::HapticKind::LightImpact);
  EXPECT_EQ(p.Clicks(), clicks);
  EXPECT_EQ(p.haptics.Total(), 0);
}

// Switching the sound off is silent; switching it back on is heard (the click comes after).
TEST(SettingsPage, OnlySwitchingTheSoundOnPlaysTheClick) {
  Page p;
  p.Start();
  SettingWindow* w = p.Open();
  auto* sound = Page::Get<engine::Button>(w, kSound);
  ASSERT_NE(sound, nullptr);
  long before = p.Clicks();
  sound->Click();
  EXPECT_EQ(p.Clicks(), before);
  p.Play(0.2);  // the same sound is not played twice within a tenth of a second
  before = p.Clicks();
  sound->Click();
  EXPECT_EQ(p.Clicks(), before + 1);
  EXPECT_EQ(p.audio.Volume(engine::AudioChannel::Music), 1.0f);
}

// A save with both switched off starts silent and still: what a restart reads back.
TEST(SettingsPage, AStoredOffKeepsTheGameSilentAndStillFromTheStart) {
  Page p;
  p.h.store.SetInt(SettingsMgr::MUSIC_KEY, 0);
  p.h.store.SetInt(SettingsMgr::VIRATE_KEY, 0);
  p.Start();
  p.Play(1);
  EXPECT_EQ(p.audio.Volume(engine::AudioChannel::Music), 0.0f);
  SettingWindow* w = p.Open();  // the settings button's click is silent too
  EXPECT_EQ(p.Clicks(), 0);
  SettingsMgr::Instance().PlayVibrate(engine::HapticKind::MediumImpact);
  EXPECT_EQ(p.haptics.Total(), 0);
  EXPECT_EQ(Page::Get<engine::Label>(w, "Root/proxyRoot/SettingRoot/Sound/txtDes")->text(), "Sound: Off");
  EXPECT_FLOAT_EQ(Page::KnobX(w, kVibrate), SwitchProxy::MOVE_POINT_X);
}

// Through the console and the taps of one run, read back by the next.
TEST(SettingsPage, TheSwitchesTheLanguageAndTheNotationSurviveARestart) {
  test::TempDir dir;
  test::WriteFile(dir / "first.script",
                  "tap Root/TopPanel/Head/btnSetting\nadvance 1\n"
                  "tap SettingWindow/Root/proxyRoot/SettingRoot/Sound\n"
                  "tap SettingWindow/Root/proxyRoot/SettingRoot/Vibrate\n"
                  "tap SettingWindow/Root/proxyRoot/SettingRoot/Notation/Button\n"
                  "tap SettingWindow/Root/proxyRoot/SettingRoot/Language/Button\nadvance 1\n"
                  "tap LanguageWindow/Root/BG/Bg/Layout/Button_TR\nadvance 1\n"
                  "expect window LanguageWindow closed\n");
  test::WriteFile(dir / "second.script",
                  "expect setting sound off\nexpect setting vibrate off\nexpect setting lang TR\n"
                  "expect setting notation scientific\n"
                  "tap Root/TopPanel/Head/btnSetting\nadvance 1\n"
                  "expect ui SettingWindow/Root/proxyRoot/SettingRoot/Sound/txtDes text \"Ses: Kapalı\"\n"
                  "expect ui SettingWindow/Root/proxyRoot/SettingRoot/Language/Button/Text text Türkçe\n"
                  "set setting sound on\nset setting lang EN\nset setting notation suffix\n"
                  "expect ui SettingWindow/Root/proxyRoot/SettingRoot/Sound/txtDes text \"Sound: On\"\n");
  const std::string common = "--headless --profile " + (dir / "p").string();
  for (const char* script : {"first", "second"}) {
    const testing::ProgramRun run = testing::RunProgram(
        common + " --script " + (dir / (std::string(script) + ".script")).string(), testing::Stderr::Dropped);
    EXPECT_EQ(run.code, 0) << script << "\n" << run.out;
  }
}

TEST(SettingsPage, TheConsoleRefusesWhatNoSettingTakes) {
  Page p;
  p.Start();
  for (const char* line : {"get setting volume", "set setting sound loud", "set setting lang xx",
                           "set setting notation roman", "set setting colour red"}) {
    const testing::ScriptRun run = testing::RunConsole(p.h, std::string(line) + "\n");
    EXPECT_EQ(run.code, 2) << line;
  }
  EXPECT_EQ(SettingsMgr::CurLang(), Language::English);
  EXPECT_TRUE(SettingsMgr::Instance().OpenMusic());
}

// The language window lists every offered language by its own name and switches to it.
TEST(SettingsPage, TheLanguageWindowListsEveryLanguageAndChoosingOneSwitchesAndKeepsIt) {
  Page p;
  p.Start();
  SettingWindow* w = p.Open();
  Page::Get<engine::Button>(w, SettingWindow::kLanguageButton)->Click();
  p.Play(0.5);
  LanguageWindow* lw = LanguageWindow::Instance();
  ASSERT_NE(lw, nullptr);
  ASSERT_TRUE(lw->hasOpen);
  const auto languages = SettingsMgr::Instance().languageDic();
  ASSERT_EQ(lw->ButtonCount(), languages.size());
  for (const LanguageInfo& info : languages) {
    std::string path = "Root/BG/Bg/Layout/Button_";
    path += LanguageCode(info);
    EXPECT_EQ(Page::Get<engine::Label>(lw, path + "/Text")->text(), info.displayName) << info.column;
  }
  Page::Get<engine::Button>(lw, "Root/BG/Bg/Layout/Button_KO")->Click();
  p.Play(0.5);
  EXPECT_FALSE(lw->hasOpen);
  EXPECT_EQ(SettingsMgr::CurLang(), Language::Korean);
  EXPECT_EQ(LocalSave::GetInt(SettingsMgr::CUR_LANGUAGE_KEY, 0), static_cast<int32_t>(Language::Korean));
  EXPECT_EQ(Page::Get<engine::Label>(w, "Root/proxyRoot/SettingRoot/Language/Button/Text")->text(), "한국어");
}

// Every label of every open window that shows an English key of the language table shows
// that key's German text once the language is German, whoever wrote it: the template's
// caption or the window's code.
TEST(SettingsPage, ALanguageSwitchRewritesEveryKeyShownInEveryOpenWindow) {
  Page p;
  p.Start();
  // Every window the game has, open at once over the main one (the loading screen has gone).
  std::vector<std::string_view> windows;
  for (const WindowEntry& entry : AllWindows()) {
    if (entry.name == "LoadingWindow") continue;
    windows.push_back(entry.name);
    if (entry.name != "MainWindow") WindowMgr::Instance().OpenWindow(entry.name);
  }
  p.Play(1);
  struct Shown {
    engine::Label* label;
    std::string key;
    std::string window;
  };
  std::vector<Shown> shown;
  const auto collect = [&](auto&& self, engine::GameObject& o, std::string_view window) -> void {
    if (!o.activeInHierarchy()) return;
    if (auto* l = o.GetComponent<engine::Label>(); l && RefLanguage::cacheMap.Contains(l->text())) {
      shown.push_back({l, l->text(), std::string(window)});
    }
    for (engine::GameObject* c : o.children()) self(self, *c, window);
  };
  for (std::string_view name : windows) {
    BaseWindow* w = WindowMgr::Instance().GetWindow(name);
    ASSERT_NE(w, nullptr) << name;
    collect(collect, w->gameObject(), name);
  }
  ASSERT_GE(shown.size(), 20u);
  SettingsMgr::Instance().SetCurLang(Language::German);
  for (const Shown& s : shown) {
    EXPECT_EQ(s.label->text(), RefLanguage::GetValue(s.key)) << s.window << " " << s.key;
  }
  // And the composed captions, which are no key themselves.
  BaseWindow* setting = WindowMgr::Instance().GetWindow(SettingWindow::kName);
  EXPECT_EQ(Page::Get<engine::Label>(setting, "Root/proxyRoot/SettingRoot/Sound/txtDes")->text(), "Ton: An");
  EXPECT_EQ(Page::Get<engine::Label>(setting, "Root/proxyRoot/SettingRoot/Vibrate/txtDes")->text(), "Vibration: An");
}

// The notation reaches a shown amount at once, without waiting for the amount to change.
TEST(SettingsPage, TheNotationSwitchRewritesTheShownAmountsAtOnce) {
  Page p;
  p.Start();
  CurrencyMgr::Instance().SetGold(2500000);
  p.Play(0.2);
  auto* gold = Page::Get<engine::Label>(WindowMgr::Instance().GetWindow("MainWindow"), "Root/TopPanel/Head/bottomGold/txtGold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->text(), "2.5M");
  SettingWindow* w = p.Open();
  auto* notation = Page::Get<engine::Label>(w, "Root/proxyRoot/SettingRoot/Notation/Button/Text");
  EXPECT_EQ(notation->text(), "1.5K");
  Page::Get<engine::Button>(w, SettingWindow::kNotationButton)->Click();
  EXPECT_EQ(notation->text(), "1.50e3");
  EXPECT_EQ(gold->text(), "2.50e6");
  EXPECT_EQ(LocalSave::GetInt(SettingsMgr::NOTATION_KEY, 0), 1);
}

// A notation number the game never wrote falls back to the suffixes, with one line.
TEST(SettingsPage, AStoredNotationThatIsNoneReadsAsSuffixes) {
  Page p;
  p.h.store.SetInt(SettingsMgr::NOTATION_KEY, 7);
  engine::LogCapture log;
  p.Start();
  EXPECT_EQ(SettingsMgr::Instance().Notation(), NumberNotation::Suffix);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a notation"));
}

}  // namespace
}  // namespace lapyard
