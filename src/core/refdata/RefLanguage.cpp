/*
 * Loads each display text with its translations and picks one translation by column name, both
 * driven by the same list of name and member pairs.
 */
#include "core/refdata/RefLanguage.h"

#include <array>
#include <utility>

namespace lapyard {

RefTable<std::string, RefLanguage> RefLanguage::cacheMap;

namespace {

using Field = std::string RefLanguage::*;
// A new language needs a member in the class, a pair here and a higher array count; loading and
// look-up then both pick it up.
constexpr std::array<std::pair<std::string_view, Field>, 15> kColumns{{
    {"Key", &RefLanguage::Key}, {"CN", &RefLanguage::CN}, {"DE", &RefLanguage::DE},
    {"ES", &RefLanguage::ES},   {"FR", &RefLanguage::FR}, {"ID", &RefLanguage::ID},
    {"IT", &RefLanguage::IT},   {"JA", &RefLanguage::JA}, {"KO", &RefLanguage::KO},
    {"PT", &RefLanguage::PT},   {"RU", &RefLanguage::RU}, {"TH", &RefLanguage::TH},
    {"TR", &RefLanguage::TR},   {"VI", &RefLanguage::VI}, {"ZH_TW", &RefLanguage::ZH_TW},
}};

}  // namespace

// The match is exact, so "de" does not find "DE". The pointer refers to a member of this row and
// is good only as long as the row is.
const std::string* RefLanguage::Column(std::string_view column) const {
  for (const auto& [name, field] : kColumns) {
    if (name == column) return &(this->*field);
  }
  return nullptr;
}

void RefLanguage::LoadByLine(const RowMap& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  for (const auto& [name, field] : kColumns) this->*field = GetString(name);
}

}  // namespace lapyard
