#pragma once
// A console script run on a harness's game, its answers split into lines: what the script
// tests of the panels and windows read back.

#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptConsole.h"
#include "support/GameHarness.h"

namespace lapyard::testing {

struct ScriptRun {
  int code = -1;
  std::vector<std::string> lines;  // one answer a line; the summary is kept apart
  std::string summary;

  bool Has(const std::string& line) const {
    for (const std::string& l : lines) {
      if (l == line) return true;
    }
    return false;
  }
  // The lines that stopped the script or failed an expect, for a test's failure message.
  std::string Failures() const {
    std::string out;
    for (const std::string& l : lines) {
      if (l.rfind("line ", 0) == 0) out += l + "\n";
    }
    return out;
  }
};

inline ScriptRun RunConsole(GameHarness& h, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  ScriptRun r;
  r.code = RunScript(in, out, ScriptTarget{h.backend, *h.game, h.clock});
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) r.lines.push_back(line);
  if (!r.lines.empty()) {
    r.summary = r.lines.back();
    r.lines.pop_back();
  }
  return r;
}

}  // namespace lapyard::testing
