#pragma once
// Where a player's save and logs live when no --profile is given, and the game's cache.

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/lapyard when XDG_DATA_HOME is set to an absolute path (the XDG base
// directory rules ignore a relative one), else $HOME/.local/share/lapyard, with the home
// folder of the password database when HOME is unset or relative, and "./lapyard" as the
// last resort. The folder is not created here.
std::filesystem::path DefaultProfileDir();
// What may be made again at any time (the painted sprite atlases): $XDG_CACHE_HOME/lapyard
// by the same rules, else $HOME/.cache/lapyard. Not created here either.
std::filesystem::path DefaultCacheDir();

}  // namespace engine
