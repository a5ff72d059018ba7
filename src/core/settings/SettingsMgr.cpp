/*
 * Loads the music switch, the number notation and the language at start, applies them, and stores
 * each later change through LocalSave. The language takes one path: StartLanguage chooses it,
 * SetCurLang stores and announces it. Language and notation share the LangChange message, so shown
 * texts follow either. The music switch is cached and governs music and sounds alike, while the
 * vibration switch is read from the store.
 */
#include "core/settings/SettingsMgr.h"

#include <string>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/settings/SoundMgr.h"
#include "engine/base/Log.h"

namespace lapyard {

void SettingsMgr::Init() {
  m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
  SoundMgr::Instance().SetMusicVol(musicValue, !m_openMusic);
  const int32_t notation = LocalSave::GetInt(NOTATION_KEY, static_cast<int32_t>(NumberNotation::Suffix));
  if (notation == static_cast<int32_t>(NumberNotation::Scientific)) {
    ToolMgr::SetNotation(NumberNotation::Scientific);
  } else {
    // An unknown number is logged and treated as Suffix; the stored value itself stays as it is.
    if (notation != static_cast<int32_t>(NumberNotation::Suffix)) {
      engine::Log::Warning("SettingsMgr: the stored " + std::string(NOTATION_KEY) + " " + std::to_string(notation) +
                           " is not a notation; suffixes are used");
    }
    ToolMgr::SetNotation(NumberNotation::Suffix);
  }

  std::string note;
  const Language language = StartLanguage(&note);
  if (!note.empty()) {
    // Asked before SetCurLang stores the key, so it still tells a bad stored language, a warning,
    // from a first run.
    if (LocalSave::HasKey(CUR_LANGUAGE_KEY)) engine::Log::Warning(note);
    else engine::Log::Info(note);
  }
  // Comes last, because it sends LangChange and receivers must find the notation already set. It
  // also stores the key, so the next start reads it back.
  SetCurLang(language);
}

Language SettingsMgr::StartLanguage(std::string* note) {
  Language language = Language::English;
  if (LocalSave::HasKey(CUR_LANGUAGE_KEY)) {
    const int32_t stored = LocalSave::GetInt(CUR_LANGUAGE_KEY, static_cast<int32_t>(Language::English));
    language = static_cast<Language>(stored);
    // Normalised for the lookup only: a stored generic Chinese is accepted and returned unchanged,
    // whereas the device's language below is normalised for good.
    if (!FindLanguage(NormaliseLanguage(language))) {
      if (note) {
        *note = "SettingsMgr: the stored language " + std::string(CUR_LANGUAGE_KEY) + " " + std::to_string(stored) +
                " is not an offered language; English is used";
      }
      language = Language::English;
    }
  } else {
    const Language device = NormaliseLanguage(engine::DeviceLanguage::Current());
    if (FindLanguage(device)) language = device;
    if (note) {
      *note = "first run: language " + std::string(Instance().GetLanguageDesc(language)) + " from the locale \"" +
              engine::DeviceLanguage::LocaleText() + "\"";
    }
  }
  return language;
}

void SettingsMgr::PreviewStartLanguage() {
  // Nothing is stored, so on a first run Init still finds no key and chooses for itself.
  curLang = StartLanguage();
}

void SettingsMgr::SetOpenMusic(bool on) {
  m_openMusic = on;
  LocalSave::SetBool(MUSIC_KEY, on);
  SoundMgr::Instance().SetMusicVol(musicValue, !on);
}

bool SettingsMgr::OpenVirate() const { return LocalSave::GetBool(VIRATE_KEY, true); }

void SettingsMgr::SetOpenVirate(bool on) { LocalSave::SetBool(VIRATE_KEY, on); }

void SettingsMgr::SetCurLang(Language language) {
  // Set before the message goes out, so receivers that look up texts already get the new language.
  curLang = language;
  LocalSave::SetInt(CUR_LANGUAGE_KEY, static_cast<int32_t>(language));
  Send::SendMsg(SendType::LangChange);
}

void SettingsMgr::SetNotation(NumberNotation notation) {
  ToolMgr::SetNotation(notation);
  LocalSave::SetInt(NOTATION_KEY, static_cast<int32_t>(notation));
  Send::SendMsg(SendType::LangChange);
}

std::string_view SettingsMgr::GetLanguageDesc(Language language) const {
  const LanguageInfo* info = FindLanguage(NormaliseLanguage(language));
  // The fallback is the first row of kLanguages, which therefore has to stay English.
  return info ? info->displayName : kLanguages[0].displayName;
}

void SettingsMgr::PlaySound(SoundType type, bool isBGMusic) {
  if (!m_openMusic) return;
  if (isBGMusic) {
    SoundMgr::Instance().PlayMusic(SoundTypeName(type));
  } else {
    SoundMgr::Instance().PlaySound(SoundTypeName(type));
  }
}

void SettingsMgr::PlayVibrate(engine::HapticKind kind) {
  if (OpenVirate()) engine::Haptics::Current().Pulse(kind);
}

}  // namespace lapyard
