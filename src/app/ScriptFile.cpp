// `lapyard --headless --script FILE`: the script console on a fresh headless game.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/Game.h"
#include "app/ScriptConsole.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"

namespace lapyard {

int RunScriptFile(const std::string& file, const GameConfig& config) {
  std::ifstream opened;
  std::istream* in = &std::cin;
  if (file != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
      std::fprintf(stderr, "lapyard: cannot read the script %s: it is a folder\n", file.c_str());
      return 2;
    }
    opened.open(file);
    if (!opened) {
      std::fprintf(stderr, "lapyard: cannot read the script %s: %s\n", file.c_str(), std::strerror(errno));
      return 2;
    }
    in = &opened;
  }

  // The game reads the wall clock only through Clock::Current(): a manual clock there lets
  // the script move days and time away, starting from now.
  const engine::SystemClock system;
  const int64_t now = system.UtcMicros();
  engine::ManualClock clock(now, system.LocalOffsetSeconds(now));
  engine::Clock::SetCurrent(&clock);
  int code = 0;
  {
    engine::HeadlessBackend backend;
    Game game(backend, config);
    code = RunScript(*in, std::cout, ScriptTarget{backend, game, clock});
  }
  engine::Clock::SetCurrent(nullptr);
  return code;
}

}  // namespace lapyard
