#pragma once
// The settings page from a script: `get setting NAME` and `set setting NAME VALUE` for the
// sound, the vibration, the language and the number notation. A set goes through the same
// manager operations as the page's switches, and an open page shows it at once.

#include <optional>
#include <string>
#include <string_view>

#include "app/ScriptCommands.h"

namespace lapyard::script {

inline constexpr std::string_view kSettingNames = "sound, vibrate, lang, notation";

bool IsSettingName(std::string_view name);
// The value as `set setting` takes it back: on/off, a language code (EN, FR, ZH_TW ...),
// suffix/scientific.
std::string SettingText(std::string_view name);
// set setting NAME VALUE (words[0] is "set").
Outcome SetSetting(const Words& words);

}  // namespace lapyard::script
