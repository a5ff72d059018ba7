/*
 * Translates the key at the moment of the call and keeps no link for later language changes.
 */
#include "core/refdata/RefLanguage.h"
#include "core/save/Util.h"
#include "engine/ui/TextComponent.h"

namespace lapyard {

void Util::SetText(engine::TextComponent* text, std::string_view str) {
  if (text) text->SetText(RefLanguage::GetValue(str));
}

}  // namespace lapyard
