#pragma once
// Runs the real program (LAPYARD_BINARY, defined for the programs that link it) with a
// command line, as a player or a script would, and collects its exit code and output.

#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <string>

namespace lapyard::testing {

struct ProgramRun {
  int code = -1;    // the exit code; -1 when it did not exit normally
  std::string out;  // standard output, with standard error when asked for
};

enum class Stderr { Merged, Dropped };

// Runs a command line through the shell (variables before the program set its environment).
inline ProgramRun RunCommand(const std::string& command, Stderr stderrMode = Stderr::Merged) {
  const std::string cmd = command + (stderrMode == Stderr::Merged ? " 2>&1" : " 2>/dev/null");
  ProgramRun run;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  std::array<char, 512> buf;
  while (fgets(buf.data(), buf.size(), p)) run.out += buf.data();
  const int status = pclose(p);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline ProgramRun RunProgram(const std::string& args, Stderr stderrMode = Stderr::Merged) {
  return RunCommand(std::string(LAPYARD_BINARY) + " " + args, stderrMode);
}

}  // namespace lapyard::testing
