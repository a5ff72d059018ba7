#pragma once
// Runs of the real program on one profile in a temporary folder, each with a script of its
// own: what carries over from one start to the next.

#include <string>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace lapyard::testing {

class ProfileRuns {
 public:
  ProgramRun RunOnProfile(const std::string& script) {
    const std::filesystem::path p = dir / ("script" + std::to_string(++scripts_) + ".txt");
    test::WriteFile(p, script);
    return RunProgram("--headless --script " + p.string() + " --profile " + (dir / "p").string(), Stderr::Dropped);
  }

  test::TempDir dir;

 private:
  int scripts_ = 0;
};

}  // namespace lapyard::testing
