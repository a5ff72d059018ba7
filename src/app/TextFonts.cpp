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
  FollowLanguage(false);
  Send::RegisterMsg<&TextFonts::OnLangChange>(SendType::LangChange, this);
  return true;
}

void TextFonts::OnLangChange(const MsgArgs&) { FollowLanguage(true); }

void TextFonts::FollowLanguage(bool announce) {
  const std::string_view tag = LanguageColumn(SettingsMgr::CurLang());
  // The language is announced again when it did not change; the lines stay as they are.
  if (announced_ && tag == fonts_.language()) return;
  fonts_.SetLanguage(tag);
  // Installing again tells every label that widths changed, so they break their lines anew.
  engine::SetTextMeasurer(&measurer_);
  // Said once the game has chosen its language, not for the stand-in before it.
  if (!announce) return;
  announced_ = true;
  engine::Log::Info("text: " + std::string(SettingsMgr::Instance().GetLanguageDesc(SettingsMgr::CurLang())) +
                    " draws with the font face " + std::string(fonts_.chainFaceName(0)));
}

}  // namespace lapyard
