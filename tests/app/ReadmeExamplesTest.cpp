// The README's console examples, run as a reader would type them, so that the README cannot
// drift from what the program does. Every fenced block of README.md says what it is by the
// word after its opening fence:
//   sh      commands, run by bash from a folder laid out like the repository's root, where
//           the program under test is `lapyard` on the PATH and build/release/lapyard, and
//           the home is a fresh folder, so the default profile starts new; `make` only shows
//           what it would do (make -n), since `make test` is what runs this suite;
//   script  a command script, run with `lapyard --headless --script` on a fresh default
//           profile; a first line `# with --tuning NAME holding JSON` writes that file
//           and passes it;
//   output  what the sh or script block before it prints on standard output, to the letter
//           but for a summary line's wall time;
//   text    a listing, or steps this suite cannot take itself: building with a plain
//           configure (CI does), installing (the install test does) and packaging.
// A block of any other kind, or of none, fails: a new example is run or says why it is not.
#include <gtest/gtest.h>
#include <stdio.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = LAPYARD_SOURCE_DIR;

struct Example {
  std::string kind;  // sh or script
  std::string code;
  int line = 0;  // of the opening fence
  std::string heading;
  std::optional<std::string> output;
  std::string name;  // the test's: the heading's words and the example's place under it
};

struct Readme {
  std::vector<Example> examples;
  std::vector<std::string> faults;  // blocks that say nothing or the wrong thing
};

std::string Where(int line, const std::string& heading) {
  return "README.md line " + std::to_string(line) + " (" + heading + ")";
}

std::string NameOf(const std::string& heading, int place) {
  std::string name;
  for (char c : heading) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  if (!name.empty() && name.back() == '_') name.pop_back();
  return name + "_" + std::to_string(place);
}

Readme Read() {
  Readme r;
  std::ifstream in(kSource / "README.md");
  if (!in) {
    r.faults.push_back("README.md cannot be read");
    return r;
  }
  std::string text, heading = "top";
  int number = 0, place = 0;
  bool inBlock = false, lastRuns = false;  // the block before may take an output
  std::string kind, body;
  int opened = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!inBlock) {
      if (text.rfind("```", 0) == 0) {
        inBlock = true;
        kind = text.substr(3);
        kind.erase(0, kind.find_first_not_of(' '));
        kind.erase(kind.find_last_not_of(' ') + 1);
        body.clear();
        opened = number;
      } else if (text.rfind('#', 0) == 0) {
        heading = text.substr(text.find_first_not_of('#'));
        heading.erase(0, heading.find_first_not_of(' '));
        place = 0;
      }
      continue;
    }
    if (text.rfind("```", 0) != 0) {
      body += text + "\n";
      continue;
    }
    inBlock = false;
    if (kind == "sh" || kind == "script") {
      r.examples.push_back({kind, body, opened, heading, std::nullopt, NameOf(heading, ++place)});
      lastRuns = true;
      continue;
    }
    if (kind == "output") {
      if (!lastRuns) r.faults.push_back(Where(opened, heading) + ": an output that no sh or script block before it prints");
      if (lastRuns) r.examples.back().output = body;
    } else if (kind != "text") {
      r.faults.push_back(Where(opened, heading) + ": a block of kind '" + kind + "'; say sh, script, output or text");
    }
    lastRuns = false;
  }
  if (inBlock) r.faults.push_back(Where(opened, heading) + ": a block that is never closed");
  return r;
}

const Readme& TheReadme() {
  static const Readme r = Read();
  return r;
}

// The sandbox: repo/ holds links to the source's top entries (not its build trees), with the
// program under test at build/release/lapyard; bin/ puts it on the PATH; home/ is the home.
class Sandbox {
 public:
  Sandbox() {
    fs::create_directories(repo());
    for (const auto& e : fs::directory_iterator(kSource)) {
      const std::string name = e.path().filename().string();
      if (name == "build" || name.front() == '.') continue;
      fs::create_symlink(e.path(), repo() / name);
    }
    fs::create_directories(repo() / "build" / "release");
    fs::create_directories(dir_ / "bin");
    fs::create_directories(dir_ / "home");
    fs::create_symlink(LAPYARD_BINARY, repo() / "build" / "release" / "lapyard");
    fs::create_symlink(LAPYARD_BINARY, dir_ / "bin" / "lapyard");
  }
  fs::path repo() const { return dir_ / "repo"; }

  struct Result {
    int code = -1;
    std::string out, err;
  };
  // Runs the bash script as the example's reader would, from the repository's root.
  Result Run(const std::string& script) {
    lapyard::test::WriteFile(dir_ / "example.sh", script);
    const std::string d = dir_.string();
    const std::string cmd = "cd '" + d + "/repo' && env -u XDG_DATA_HOME -u LAPYARD_DATA_DIR -u LAPYARD_DATA HOME='" +
                            d + "/home' PATH='" + d + "/bin':\"$PATH\" bash -e -o pipefail '" + d +
                            "/example.sh' 2>'" + d + "/stderr'";
    // Its standard error goes to a file of its own, kept apart from what it prints.
    const lapyard::testing::ProgramRun run =
        lapyard::testing::RunCommand("(" + cmd + ")", lapyard::testing::Stderr::Dropped);
    Result r;
    r.code = run.code;
    r.out = run.out;
    r.err = lapyard::test::ReadFile(dir_ / "stderr");
    return r;
  }

 private:
  lapyard::test::TempDir tmp_;
  fs::path dir_ = tmp_.Path();
};

// An sh block as bash runs it: `make` shows its steps instead of taking them.
std::string ShellOf(const std::string& code) {
  static const std::regex make(R"(^(\s*)make\b)", std::regex::multiline);
  return std::regex_replace(code, make, "$1make -n >/dev/null");
}

// A script block as its reader runs it, with the tuning file its first line asks for.
std::string ShellOfScript(const Example& e, Sandbox& box) {
  lapyard::test::WriteFile(box.repo() / "example.script", e.code);
  std::string options;
  static const std::regex with(R"(^# with --tuning ([A-Za-z0-9_.-]+) holding (.+)\n)");
  std::smatch m;
  if (std::regex_search(e.code, m, with, std::regex_constants::match_continuous)) {
    lapyard::test::WriteFile(box.repo() / m[1].str(), m[2].str());
    options = " --tuning " + m[1].str();
  }
  return "lapyard --headless --script example.script" + options + "\n";
}

std::string WithoutWallTime(const std::string& s) {
  static const std::regex wall(R"( wall_seconds=[0-9.]+)");
  return std::regex_replace(s, wall, "");
}

std::string Tail(const std::string& s, size_t n = 2000) { return s.size() > n ? "..." + s.substr(s.size() - n) : s; }

void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

class ReadmeExample : public ::testing::TestWithParam<Example> {};

TEST_P(ReadmeExample, RunsAndPrintsWhatTheReadmeSays) {
  const Example& e = GetParam();
  SCOPED_TRACE(Where(e.line, e.heading));
  Sandbox box;
  const Sandbox::Result r = box.Run(e.kind == "sh" ? ShellOf(e.code) : ShellOfScript(e, box));
  EXPECT_EQ(r.code, 0) << "the example failed; what it wrote besides its output:\n" << Tail(r.err) << "\noutput:\n"
                       << Tail(r.out);
  if (e.output) {
    EXPECT_EQ(WithoutWallTime(r.out), WithoutWallTime(*e.output));
  }
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeExample, ::testing::ValuesIn(TheReadme().examples),
                         [](const ::testing::TestParamInfo<Example>& info) { return info.param.name; });

TEST(ReadmeBlocks, EveryBlockIsRunOrSaysWhyNot) {
  const Readme& r = TheReadme();
  for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
  // The examples the README must keep true are among those run: a script with what it
  // prints, and the headless summary line of a timed run.
  bool script = false, summary = false;
  for (const Example& e : r.examples) {
    script = script || (e.kind == "script" && e.output);
    summary = summary || (e.kind == "sh" && e.output && e.code.find("--headless --seconds") != std::string::npos &&
                          e.output->find("game_seconds=") != std::string::npos);
  }
  EXPECT_TRUE(script) << "no script block with its output";
  EXPECT_TRUE(summary) << "no headless run with its summary line";
}

// The sandbox's own rules, on examples of their own: a make line is only shown, a failing
// line fails the example, and the set-up line of a script writes its tuning file.
TEST(ReadmeBlocks, TheRunnerTakesMakeAsShownAFailureAsFailedAndTheTuningLine) {
  {
    Sandbox box;
    const Sandbox::Result r = box.Run(ShellOf("make run  # would build and open a window\necho after\n"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "after\n") << "make printed nothing and ran nothing";
    EXPECT_NE(box.Run(ShellOf("make no-such-target\n")).code, 0) << "a target the Makefile lacks fails";
  }
  {
    Sandbox box;
    const Sandbox::Result r = box.Run("false\necho never\n");
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(r.out, "");
  }
  {
    Sandbox box;
    Example e{"script", "# with --tuning t.json holding {\"world_cost_multiplier\": 2}\nget gold\n", 1, "test", {}, ""};
    const Sandbox::Result r = box.Run(ShellOfScript(e, box));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lapyard::test::ReadFile(box.repo() / "t.json"), "{\"world_cost_multiplier\": 2}");
    EXPECT_NE(r.err.find("tuning: read"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.rfind("gold = 0\n", 0), 0u) << r.out;
  }
}

}  // namespace
}  // namespace lapyard
