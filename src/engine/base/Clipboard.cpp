/*
 * Forwards clipboard calls to one process-wide set of hooks; unless both are set, SetText returns
 * false and Text returns nullopt.
 */
#include "engine/base/Clipboard.h"

namespace engine {
namespace {
Clipboard::Hooks g_hooks;
}  // namespace

void Clipboard::Install(Hooks hooks) { g_hooks = hooks; }
bool Clipboard::Available() { return g_hooks.setText && g_hooks.text; }
bool Clipboard::SetText(std::string_view text) { return Available() && g_hooks.setText(std::string(text)); }
std::optional<std::string> Clipboard::Text() { return Available() ? g_hooks.text() : std::nullopt; }

}  // namespace engine
