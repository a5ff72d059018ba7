/*
 * Runs one piece of outside text through one of six readers and tells how the run ended. A table
 * near the end pairs a name with a run function and a word list. RunInput calls that function
 * directly or, for the two targets that play on a started game, in a forked child whose exit
 * status Ended turns into a message. The game is booted once in the parent and each child inherits
 * a copy, so it has to be up before the fork. The run functions drop their results: what counts is
 * that they return.
 */
#include "fuzz/FuzzTargets.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Game.h"
#include "app/ScriptConsole.h"
#include "app/ScriptWords.h"
#include "core/refdata/D2TableMgr.h"
#include "core/refdata/RefFacility.h"
#include "core/refdata/RefLanguage.h"
#include "core/refdata/RefOffline.h"
#include "core/refdata/RefPurch.h"
#include "core/refdata/RefRefit.h"
#include "core/refdata/RefSign.h"
#include "core/refdata/RefSpin.h"
#include "core/refdata/RefTeach.h"
#include "core/refdata/RefUnits.h"
#include "core/save/LocalSave.h"
#include "core/save/SaveCode.h"
#include "core/tuning/JsonMgr.h"
#include "economy/SaveTransfer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/spline/SplinePathJson.h"
#include "game/Launch.h"

namespace lapyard::fuzz {
namespace {

// A console input may ask for hours of play; a few seconds say as much about its words.
constexpr double kLongestAdvance = 5;
constexpr long kMostFrames = 300;
// A child that runs longer than this has hung.
constexpr unsigned kChildSeconds = 20;

// Fills a local table that is dropped on return, so rows read from one input cannot reach the next
// one, which runs in the same process.
template <class Table>
void LoadAs(const ParsedTable& parsed) {
  Table table;
  D2TableMgr::LoadByTable(table, parsed);
}

void RunTable(std::string_view input) {
  const ParsedTable parsed = D2TableMgr::LoadTableByText("fuzz", input, 2, 3);
  // decltype takes only the type of a cacheMap: the same parsed text is loaded nine times, into
  // local tables and not into those maps.
  LoadAs<decltype(RefSign::cacheMap)>(parsed);
  LoadAs<decltype(RefRefit::cacheMap)>(parsed);
  LoadAs<decltype(RefTeach::cacheMap)>(parsed);
  LoadAs<decltype(RefUnits::cacheMap)>(parsed);
  LoadAs<decltype(RefOffline::cacheMap)>(parsed);
  LoadAs<decltype(RefLanguage::cacheMap)>(parsed);
  LoadAs<decltype(RefSpin::cacheMap)>(parsed);
  LoadAs<decltype(RefPurch::cacheMap)>(parsed);
  LoadAs<decltype(RefFacility::cacheMap)>(parsed);
}

void RunTuning(std::string_view input) { JsonMgr::Parse(input, "fuzz"); }

void RunSpline(std::string_view input) {
  // With exceptions off, text that is not JSON comes back as a discarded value. Returning then
  // counts as a clean run, so an edit that only breaks the syntax is no finding.
  const nlohmann::json json = nlohmann::json::parse(input, nullptr, false);
  if (json.is_discarded()) return;
  const engine::SplinePath path = engine::SplinePathFromJson(json, "fuzz");
  // What a car does with a path: positions along it at any time, past both ends.
  for (const float t : {-1.5f, 0.0f, 0.3f, 0.999f, 1.0f, 2.25f, NAN}) {
    // Seven times by three end rules make 21 samples. NAN compares false with every number, so it
    // can slip past a range check that the other six would exercise.
    for (const auto end : {engine::EndOfPath::Loop, engine::EndOfPath::Reverse, engine::EndOfPath::Stop}) {
      path.Sample(t, end);
    }
  }
  // A path that could be read must also survive being written back; the JSON itself is dropped.
  engine::SplinePathToJson(path);
}

void RunSaveCode(std::string_view input) {
  // A code as a player pastes it, and, past the checksum, any text as its content.
  if (input.starts_with("LAPYARD")) {
    // The first seven letters pick the route: "LAPYARD1:abc" is checked as it stands, while
    // "Grade" is wrapped first, because a random edit would hardly ever leave a matching checksum.
    SaveTransfer::Check(input);
  } else {
    SaveTransfer::Check(WrapSaveText(input));
  }
}

// The started game the targets that need one run on (in the children of this process).
struct BootedGame {
  // Clock, seed and store are in place before Game is built, so that start-up meets the same time,
  // random numbers and fresh store in each run.
  BootedGame() : clock(1798990000000000, 0) {
    engine::Clock::SetCurrent(&clock);
    engine::Random::Global().Seed(1);
    LocalSave::UseStore(&store);
    game = std::make_unique<Game>(backend);
    // Stops as soon as the game has started; the bound of 600 frames keeps a start-up that never
    // finishes from looping for good.
    for (int i = 0; i < 600 && !game->launch().started(); ++i) game->Frame();
  }
  engine::MemoryPrefStore store;
  engine::ManualClock clock;
  engine::HeadlessBackend backend;
  // Declared last and so destroyed first, while the store, clock and backend it was set up with
  // still exist.
  std::unique_ptr<Game> game;
};

// Built on the first call. RunInput makes that call in the parent, so the calls in a child find
// the inherited game and do not boot another.
BootedGame& Booted() {
  static BootedGame booted;
  return booted;
}

void RunTemplate(std::string_view input) {
  const nlohmann::json json = nlohmann::json::parse(input, nullptr, false);
  if (json.is_discarded()) return;
  Game& game = *Booted().game;
  engine::GameObject* root = engine::InstantiateTemplate(json, nullptr, "fuzz");
  // A few frames let the new objects be updated, and the frame after Destroy brings out trouble
  // that shows only once they are gone. Both run in the child, so the parent's game never sees the
  // objects.
  for (int i = 0; i < 3; ++i) game.Frame();
  if (root) engine::GameObject::Destroy(root);
  game.Frame();
}

// The numbers of advance and frames lines cut down to a few seconds of play, and no save
// lines: they read and write files by name (the save codes have a target of their own).
std::string Shortened(std::string_view input) {
  std::string out;
  std::istringstream lines{std::string(input)};
  std::string line;
  while (std::getline(lines, line)) {
    const script::SplitLine split = script::SplitWords(line);
    if (!split.words.empty() && split.words[0] == "save") continue;
    if (!split.unclosedQuote && split.words.size() == 2 && (split.words[0] == "advance" || split.words[0] == "frames")) {
      const auto n = script::ParseNumber(split.words[1]);
      const double most = split.words[0] == "advance" ? kLongestAdvance : static_cast<double>(kMostFrames);
      // Written as a negated <= so that a NaN, which fails the comparison, is cut down too.
      // "advance 7200" becomes "advance 5" and "frames 900" becomes "frames 300"; "advance 2" and
      // negative numbers stay as they are.
      if (n && !(*n <= most)) line = split.words[0] + " " + std::to_string(static_cast<long>(most));
    }
    out += line;
    out += '\n';
  }
  return out;
}

// The script's output is collected only to be dropped. Shortened limits each line and not their
// sum, so many advance lines can still add up; the child's alarm bounds the whole run.
void RunConsole(std::string_view input) {
  BootedGame& b = Booted();
  std::istringstream in(Shortened(input));
  std::ostringstream out;
  RunScript(in, out, ScriptTarget{b.backend, *b.game, b.clock});
}

// Separators sit beside numbers just out of range: 2147483648 is one more than a 32-bit int holds,
// and 1e309 is too large for a double.
constexpr const char* kTableWords[] = {"\t", "\n", "\r\n", "0", "-1", "2147483648", "1e309", "nan", "ID", "Name",
                                       "Level", "Cost", "English", "\"", " ", "\t\t\t"};
constexpr const char* kJsonWords[] = {"{", "}", "[", "]", ",", ":", "\"", "null", "true", "-1", "1e999", "0.5",
                                      "\"name\"", "\"components\"", "\"children\"", "\"type\"", "\"position\"",
                                      "\"RectTransform\"", "\"Label\"", "\"Button\"", "\"Image\"", "\"WindowInfo\"",
                                      "\"anchorMin\"", "\"size\"", "\"sprite\"", "\"text\""};
// 1e39 fits a double but not a float, so it tests the narrowing as well as the parsing.
constexpr const char* kTuningWords[] = {"{", "}", ",", ":", "\"", "true", "false", "-1", "1e39", "0", "null",
                                        "\"world_cost_multiplier\"", "\"saboteur_enable\"", "\"free_fly_probability\"",
                                        "\"ad_fill_rate\"", "\"super_manager_cost\"", "\"spin_enabled\""};
constexpr const char* kSplineWords[] = {"{", "}", "[", "]", ",", "\"points\"", "\"closed\"", "\"anchors\"",
                                        "\"name\"", "true", "0.0", "-1e30", "1e39", "[0,0,0]", "null", "\"kind\""};
// Entries that end in a newline are whole commands; those that end in a space or colon join up
// with whatever text follows the place they are inserted.
constexpr const char* kConsoleWords[] = {"\n", " ", "\"", "#", "advance 1\n", "frames 3\n", "tap ", "get ", "expect ",
                                         "set gold ", "set grade ", "upgrade 0 Speed", "unlock 1", "choose 1",
                                         "post ", "i:", "s:", "d:1e308", "clock set 2026-12-24T08:00:00Z",
                                         "clock advance -1e20", "order select 1",
                                         "refit 0 1001 super", "spin ad", "quit\n", "Root/BottomPanel/btnWorld",
                                         "window MainWindow", "ui ", "-1", "nan", "1e400"};
constexpr const char* kSaveWords[] = {"exported\t0\n", "i\t", "f\t", "s\t", "\t", "\n", "\\", "\\t", "Grade",
                                      "CURRENT_NAME", "SUPER_NAME", "Station_Index", "BottomSpeedData0", "nan",
                                      "-1", "2147483648", "1e309", "LAPYARD1:", "LAPYARD2:"};

// The names also select the corpus folders in the replay test, so a rename has to be made there
// too. FindTarget hands out pointers into this array, which lives as long as the program.
const Target kTargets[] = {
    {"table", false, &RunTable, kTableWords},
    {"template", true, &RunTemplate, kJsonWords},
    {"tuning", false, &RunTuning, kTuningWords},
    {"spline", false, &RunSpline, kSplineWords},
    {"console", true, &RunConsole, kConsoleWords},
    {"savecode", false, &RunSaveCode, kSaveWords},
};

// Turns a wait status into the text RunInput returns: exit 0 gives "", exit 3 gives "exit 3", and
// a signal gives its number and name, with the time limit added when it was the alarm.
std::string Ended(int status) {
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    return "killed by signal " + std::to_string(sig) + " (" + strsignal(sig) + ")" +
           (sig == SIGALRM ? ": it ran longer than " + std::to_string(kChildSeconds) + " s" : "");
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return "exit " + std::to_string(WEXITSTATUS(status));
  return "";
}

}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target* FindTarget(std::string_view name) {
  for (const Target& t : kTargets) {
    if (name == t.name) return &t;
  }
  return nullptr;
}

std::string RunInput(const Target& target, std::string_view input) {
  // The readers say what they think of the text in log lines; a run of thousands would
  // drown the one line that matters.
  engine::Log::SetEcho(false);
  if (!target.needsGame) {
    target.run(input);
    return "";
  }
  // Boots before the fork. Done in the child, the boot would be repeated for each input and would
  // use up part of its time limit.
  Booted();
  const pid_t pid = ::fork();
  if (pid < 0) return std::string("cannot fork: ") + std::strerror(errno);
  if (pid == 0) {
    ::alarm(kChildSeconds);
    // The _exit after this skips static destructors and exit handlers and does not flush stdio
    // buffers copied from the parent, which would otherwise print the same text twice.
    target.run(input);
    ::_exit(0);
  }
  int status = 0;
  // A signal that reaches the parent can interrupt the wait; it is taken up again so that the
  // child is still reaped and its real status read.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return Ended(status);
}

}  // namespace lapyard::fuzz
