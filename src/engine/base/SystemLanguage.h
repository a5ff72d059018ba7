#pragma once
// The language the machine runs in, as the platform's language number (the number the game
// also stores). On a desktop it comes from the process locale (LC_ALL, then LC_MESSAGES,
// then LANG); the app may override it for a run (--lang CODE).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage : int32_t {
  Unknown = -1,
  Chinese = 6,  // a Chinese locale that names neither script nor region
  English = 10,
  French = 14,
  German = 15,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Thai = 36,
  Turkish = 37,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
};

// "pt_BR.UTF-8" -> Portuguese, "zh_TW" -> ChineseTraditional, "zh-Hant" -> ChineseTraditional,
// "zh_CN" -> ChineseSimplified, "zh" -> Chinese, "de_DE@euro" -> German; "C", "POSIX", ""
// and languages the platform has no number for -> Unknown. Case does not matter.
SystemLanguage LanguageFromLocale(std::string_view locale);

// True when the text looks like a locale name: two or three letters, then optionally a
// territory, script, codeset or modifier ("de", "pt_BR", "zh-Hant-TW", "sr@latin").
bool IsLocaleCode(std::string_view code);

class DeviceLanguage {
 public:
  // The override when one is set, else the first locale variable that is set and not empty.
  static SystemLanguage Current();
  // The locale text Current() reads.
  static std::string LocaleText();
  // nullopt clears it.
  static void SetOverride(std::optional<std::string> code);
};

}  // namespace engine
