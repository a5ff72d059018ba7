/*
 * Works out the language from a locale name, taken from an override or the environment. LocaleText
 * picks the text, and LanguageFromLocale cuts off codeset and modifier, looks up the language code
 * and, for Chinese alone, reads the remaining subtags to choose the script. IsLocaleCode is a
 * separate check of form and does not consult the language table.
 */
#include "engine/base/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// Process-wide; while it holds a value the environment is not read.
std::optional<std::string> g_override;

// Handles ASCII only, so the comparison does not change with the C locale in force.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

constexpr std::array<std::pair<std::string_view, SystemLanguage>, 15> kLanguages{{
    {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},  // the older code some systems still report
    {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"vi", SystemLanguage::Vietnamese}, {"zh", SystemLanguage::Chinese},
}};

// Script or region subtags that mean the traditional characters.
bool IsTraditional(std::string_view tag) {
  return EqualsIgnoreCase(tag, "hant") || EqualsIgnoreCase(tag, "tw") || EqualsIgnoreCase(tag, "hk") ||
         EqualsIgnoreCase(tag, "mo");
}
bool IsSimplified(std::string_view tag) {
  return EqualsIgnoreCase(tag, "hans") || EqualsIgnoreCase(tag, "cn") || EqualsIgnoreCase(tag, "sg");
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; BCP 47 style "-" separators too.
  const size_t cut = locale.find_first_of(".@");
  // Without a codeset or modifier, cut is npos and substr keeps the whole text.
  const std::string_view name = locale.substr(0, cut);
  const size_t sep = name.find_first_of("_-");
  const std::string_view lang = name.substr(0, sep);

  SystemLanguage found = SystemLanguage::Unknown;
  for (const auto& [code, language] : kLanguages) {
    if (EqualsIgnoreCase(lang, code)) found = language;
  }
  // A bare "zh" has no subtags to examine and stays plain Chinese; other languages ignore theirs.
  if (found != SystemLanguage::Chinese || sep == std::string_view::npos) return found;

  std::string_view rest = name.substr(sep + 1);
  while (!rest.empty()) {
    const size_t next = rest.find_first_of("_-");
    const std::string_view tag = rest.substr(0, next);
    // The first recognised subtag decides. "zh-Hans-HK" is simplified because "Hans" comes before
    // "HK", while an unrecognised subtag is passed over.
    if (IsTraditional(tag)) return SystemLanguage::ChineseTraditional;
    if (IsSimplified(tag)) return SystemLanguage::ChineseSimplified;
    if (next == std::string_view::npos) break;
    rest.remove_prefix(next + 1);
  }
  return SystemLanguage::Chinese;
}

bool IsLocaleCode(std::string_view code) {
  size_t letters = 0;
  while (letters < code.size() && IsLetter(code[letters])) ++letters;
  // This turns away "C" with one letter and "POSIX" with five.
  if (letters < 2 || letters > 3) return false;
  if (letters == code.size()) return true;
  const char next = code[letters];
  if (next != '_' && next != '-' && next != '.' && next != '@') return false;
  // Starts at the separator already accepted. Only the character set is checked from here on, not
  // the order or length of the parts, so "de_" passes.
  for (size_t i = letters; i < code.size(); ++i) {
    const char c = code[i];
    const bool ok = IsLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '@';
    if (!ok) return false;
  }
  return true;
}

std::string DeviceLanguage::LocaleText() {
  if (g_override) return *g_override;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the search goes on to the next name. The text is
    // copied into the returned string, which later environment changes cannot affect.
    if (value && *value) return value;
  }
  return {};
}

SystemLanguage DeviceLanguage::Current() { return LanguageFromLocale(LocaleText()); }

void DeviceLanguage::SetOverride(std::optional<std::string> code) { g_override = std::move(code); }

}  // namespace engine
