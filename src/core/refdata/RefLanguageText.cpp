/*
 * Turns a key into text for the language currently set, and fills placeholders in that text on
 * request. A missing row, an unknown column and an empty translation all end in the key itself, so
 * a gap in the table shows readable text.
 */
#include <string>
#include <utility>

#include "core/refdata/RefLanguage.h"
#include "core/settings/Language.h"
#include "core/settings/SettingsMgr.h"
#include "core/settings/TextFormat.h"
#include "engine/base/Log.h"

namespace lapyard {

std::string RefLanguage::GetValue(std::string_view _key, bool /*isFormat*/) {
  if (_key.empty()) return {};
  const RefLanguage* row = cacheMap.Find(_key);
  if (!row) return std::string(_key);
  const std::string* cell = row->Column(LanguageColumn(SettingsMgr::CurLang()));
  if (!cell || cell->empty()) return std::string(_key);
  std::string text;
  text.reserve(cell->size());
  // The two characters are consumed together: a\nb, four characters in the cell, becomes three. A
  // backslash at the very end or before another letter is copied unchanged.
  for (size_t i = 0; i < cell->size(); ++i) {
    if ((*cell)[i] == '\\' && i + 1 < cell->size() && (*cell)[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += (*cell)[i];
    }
  }
  return text.empty() ? std::string(_key) : text;
}

std::string RefLanguage::GetValueParam(std::string_view _key, std::span<const std::string_view> _obj) {
  const std::string pattern = GetValue(_key);
  FormattedText formatted = FormatPlaceholders(pattern, _obj);
  if (!formatted.clean) {
    engine::Log::Warning("text \"" + std::string(_key) + "\" has a placeholder that cannot be filled (" +
                         std::to_string(_obj.size()) + " arguments), kept as written: " + pattern);
  }
  // The explicit move is needed because a member of a local object would otherwise be copied on
  // return.
  return std::move(formatted.text);
}

}  // namespace lapyard
