#include "app/TextFonts.h"

#include "core/bus/Send.h"
#include "core/settings/Language.h"
#include "core/settings/SettingsMgr.h"
#include "engine/base/Log.h"
#include "engine/render/ttf/FontList.h"

namespace lapyard {

TextFonts::~TextFonts() {
  if (!installed_) return;
  Send::UnregisterReceiver(this);
  engine::SetTextRaster(nullptr);
  engine::SetTextMeasurer(nullptr);
}

bool TextFonts::Install() {
  if (installed_) return true;
  if (!fonts_.Open(engine::LoadFontList())) return false;
  installed_ = true;
  engine::SetTextRaster(&raster_);
  FollowLanguage();
  Send::RegisterMsg<&TextFonts::OnLangChange>(SendType::LangChange, this);
  return true;
}

void TextFonts::OnLangChange(const MsgArgs&) { FollowLanguage(); }

void TextFonts::FollowLanguage() {
  const std::string_view tag = LanguageColumn(SettingsMgr::CurLang());
  // The language is announced again when it did not change; the lines stay as they are.
  if (following_ && tag == fonts_.language()) return;
  following_ = true;
  fonts_.SetLanguage(tag);
  // Installing again tells every label that widths changed, so they break their lines anew.
  engine::SetTextMeasurer(&measurer_);
  engine::Log::Info("text: language " + fonts_.language() + " draws with " + std::string(fonts_.chainFaceName(0)));
}

}  // namespace lapyard
