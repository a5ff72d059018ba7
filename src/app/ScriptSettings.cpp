/*
 * Reads and changes four settings by name for the script console, with the settings manager
 * holding the values. SetSetting checks the value word for the named setting, hands it to the
 * manager, has an existing settings window refresh its switches, and answers with what SettingText
 * reads back. SettingText expects a name that has already been checked, either by SetSetting's own
 * branches or by IsSettingName.
 */
#include "app/ScriptSettings.h"

#include <algorithm>
#include <cctype>

#include "core/settings/SettingsMgr.h"
#include "ui/SettingWindow.h"

namespace lapyard::script {
namespace {

// Compares without regard to case, so "fr" finds FR. The sizes are compared first because
// std::equal reads as many characters of b as a has. The casts are needed because toupper is
// undefined for a negative char.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

std::string LanguageCodes() {
  std::string out;
  for (const LanguageInfo& info : SettingsMgr::Instance().languageDic()) {
    if (!out.empty()) out += ", ";
    out += LanguageCode(info);
  }
  return out;
}

// An empty result means the word was neither on nor off, which the caller must keep apart from a
// valid off.
std::optional<bool> OnOff(std::string_view word) {
  if (word == "on") return true;
  if (word == "off") return false;
  return std::nullopt;
}

}  // namespace

// A new setting needs its name here, in kSettingNames, and a branch in both SettingText and
// SetSetting.
bool IsSettingName(std::string_view name) {
  return name == "sound" || name == "vibrate" || name == "lang" || name == "notation";
}

std::string SettingText(std::string_view name) {
  const SettingsMgr& settings = SettingsMgr::Instance();
  if (name == "sound") return settings.OpenMusic() ? "on" : "off";
  if (name == "vibrate") return settings.OpenVirate() ? "on" : "off";
  if (name == "notation") return settings.Notation() == NumberNotation::Scientific ? "scientific" : "suffix";
  // Any name not handled above ends here and reads as the language. A current language that the
  // lookup does not find reads as EN.
  const LanguageInfo* info = FindLanguage(NormaliseLanguage(SettingsMgr::CurLang()));
  return std::string(info ? LanguageCode(*info) : std::string_view("EN"));
}

Outcome SetSetting(const Words& words) {
  const std::string usage = "set setting sound|vibrate on|off, set setting lang CODE, set setting notation suffix|scientific";
  if (words.size() != 4) return Usage(usage);
  const std::string& name = words[2];
  const std::string& value = words[3];
  SettingsMgr& settings = SettingsMgr::Instance();
  if (name == "sound" || name == "vibrate") {
    const auto on = OnOff(value);
    if (!on) return Bad("set setting " + name + " needs on or off, not '" + value + "'");
    if (name == "sound") {
      settings.SetOpenMusic(*on);
    } else {
      settings.SetOpenVirate(*on);
    }
  } else if (name == "notation") {
    if (value != "suffix" && value != "scientific") {
      return Bad("set setting notation needs suffix or scientific, not '" + value + "'");
    }
    settings.SetNotation(value == "scientific" ? NumberNotation::Scientific : NumberNotation::Suffix);
  } else if (name == "lang") {
    const auto& list = settings.languageDic();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const LanguageInfo& info) { return SameLetters(LanguageCode(info), value); });
    if (found == list.end()) return Bad("set setting lang needs one of " + LanguageCodes() + ", not '" + value + "'");
    settings.SetCurLang(found->language);
  } else {
    return Bad("set setting: unknown setting '" + name + "'; one of " + std::string(kSettingNames));
  }
  if (SettingWindow* window = SettingWindow::Instance()) window->RefreshSwitches();
  // The value is read back from the manager rather than echoed, so a language typed in lower case
  // is answered in the spelling of its code.
  return Done(Echo(words) + ": " + name + " = " + SettingText(name));
}

}  // namespace lapyard::script
