/*
 * Searches kLanguages row by row; generic Chinese has no row, so callers normalise it first or get
 * the fallback.
 */
#include "core/settings/Language.h"

namespace lapyard {

const LanguageInfo* FindLanguage(Language language) {
  for (const LanguageInfo& info : kLanguages) {
    if (info.language == language) return &info;
  }
  return nullptr;
}

std::string_view LanguageColumn(Language language) {
  const LanguageInfo* info = FindLanguage(language);
  return info ? info->column : std::string_view("Key");
}

}  // namespace lapyard
