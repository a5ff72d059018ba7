#pragma once
// The player's settings: music and sounds on or off, vibration on or off, and the display
// language; and the two feedback calls used all over the game, a named sound and a haptic
// pulse.

#include <span>
#include <string>
#include <string_view>

#include "core/settings/Language.h"
#include "core/settings/SoundType.h"
#include "core/base/Singleton.h"
#include "core/tool/ToolMgr.h"
#include "engine/audio/Haptics.h"

namespace lapyard {

class SettingsMgr : public Singleton<SettingsMgr> {
 public:
  static constexpr std::string_view MUSIC_KEY = "OpenMusic";
  static constexpr std::string_view VIRATE_KEY = "OpenVirate";
  static constexpr std::string_view CUR_LANGUAGE_KEY = "CurLanguage";
  static constexpr std::string_view NOTATION_KEY = "NumberNotation";

  float musicValue = 1;  // the music volume while the sound is on

  // The first of all managers: read the switches, choose the language (the stored one, else
  // the machine's when offered, else English) and announce it.
  void Init();

  bool OpenMusic() const { return m_openMusic; }
  void SetOpenMusic(bool on);
  // Read from the store at every use.
  bool OpenVirate() const;
  void SetOpenVirate(bool on);

  static Language CurLang() { return curLang; }
  // The language Init will choose, worked out without storing or announcing it, for what
  // shows before the managers start (the loading screen). `note` receives what Init logs.
  static Language StartLanguage(std::string* note = nullptr);
  // Shows the start language in texts looked up before Init; Init then makes it the
  // player's. After Init the start language is the player's own, so this changes nothing.
  static void PreviewStartLanguage();
  // Stores and announces the language (LangChange), even when it did not change.
  void SetCurLang(Language language);

  NumberNotation Notation() const { return ToolMgr::Notation(); }
  // Stores it and announces LangChange, so every shown text is written again in it.
  void SetNotation(NumberNotation notation);

  // The languages offered, in the order of the language list.
  std::span<const LanguageInfo> languageDic() const { return kLanguages; }
  // The display name; generic Chinese is simplified Chinese; a language not offered shows
  // as English.
  std::string_view GetLanguageDesc(Language language) const;

  // Nothing while the sound is off.
  void PlaySound(SoundType type, bool isBGMusic = false);
  // Nothing while vibration is off.
  void PlayVibrate(engine::HapticKind kind);

 private:
  bool m_openMusic = true;
  static inline Language curLang = Language::English;
};

}  // namespace lapyard
