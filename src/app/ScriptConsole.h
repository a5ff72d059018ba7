#pragma once
// The script console of headless runs: one command a line (advance, press, post, get,
// expect ...), each answered with one line. A bad line stops the script with its line
// number (exit 2), a failed expect too (exit 1). However the script ends, the game then
// quits the normal way (it saves and flushes) and the summary line is printed; when that
// save fails the console says so and a run that was otherwise fine exits 3.
//
//   lapyard --headless --script scenario.txt --seed 7
//
// The commands and their answers are listed in the README under "Scripted runs".

#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {
class HeadlessBackend;
class ManualClock;
}  // namespace engine

namespace lapyard {

class Game;
struct GameConfig;

// What a script drives: the game on its headless backend, and the wall clock the game
// reads (Clock::Current() must be this clock). The clock runs on with the frames' time;
// `clock set` and `clock advance` move it on top of that.
struct ScriptTarget {
  engine::HeadlessBackend& backend;
  Game& game;
  engine::ManualClock& clock;
};

// Starts the game if it has not started, runs the script, quits the game, prints the
// summary. Returns 0, 1 (an expect failed), 2 (a bad line) or 3 (the quit could not save).
int RunScript(std::istream& in, std::ostream& out, const ScriptTarget& target);

// The program's `--script FILE` (or `-` for standard input): a fresh game on the headless
// backend with a manual clock set from the system's time. The answers go to standard output.
int RunScriptFile(const std::string& file, const GameConfig& config);

}  // namespace lapyard
