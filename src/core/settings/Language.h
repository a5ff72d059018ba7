#pragma once
// The languages the game offers: the platform's language number (also what the save
// stores), the name shown in the language list and the column of the language table.

#include <array>
#include <string_view>

#include "engine/base/SystemLanguage.h"

namespace lapyard {

using Language = engine::SystemLanguage;

struct LanguageInfo {
  Language language;
  std::string_view displayName;
  std::string_view column;
};

// In the order the language list shows them; each name as its own speakers write it at the
// head of a list.
inline constexpr std::array<LanguageInfo, 15> kLanguages{{
    {Language::English, "English", "Key"},
    {Language::ChineseSimplified, "简体中文", "CN"},
    {Language::ChineseTraditional, "繁體中文", "ZH_TW"},
    {Language::German, "Deutsch", "DE"},
    {Language::Spanish, "Español", "ES"},
    {Language::French, "Français", "FR"},
    {Language::Indonesian, "Bahasa Indonesia", "ID"},
    {Language::Italian, "Italiano", "IT"},
    {Language::Japanese, "日本語", "JA"},
    {Language::Korean, "한국어", "KO"},
    {Language::Portuguese, "Português", "PT"},
    {Language::Russian, "Русский", "RU"},
    {Language::Thai, "ไทย", "TH"},
    {Language::Turkish, "Türkçe", "TR"},
    {Language::Vietnamese, "Tiếng Việt", "VI"},
}};

// The generic Chinese of the platform reads as simplified Chinese.
constexpr Language NormaliseLanguage(Language language) {
  return language == Language::Chinese ? Language::ChineseSimplified : language;
}

// The offered language, or nullptr.
const LanguageInfo* FindLanguage(Language language);
// The short code players and scripts know a language by: its table column, and EN for
// English (whose column is the key itself).
constexpr std::string_view LanguageCode(const LanguageInfo& info) {
  return info.language == Language::English ? std::string_view("EN") : info.column;
}
// The table column of a language; "Key" (the English key itself) for any other number.
std::string_view LanguageColumn(Language language);

}  // namespace lapyard
