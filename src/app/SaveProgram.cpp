/*
 * Runs the export and import commands on top of SaveTransfer and turns the outcome into an exit
 * code. Export writes the code to a file. Import reads one, checks it, shows what it holds and
 * asks before replacing, so each way out before Replace leaves the save alone.
 */
#include "app/SaveProgram.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "core/save/LocalSave.h"
#include "economy/SaveTransfer.h"
#include "engine/base/Clock.h"

namespace lapyard {

int RunExport(const Options& options) {
  const std::string code = SaveTransfer::ExportCode(engine::Clock::Current().UtcMicros());
  std::string error;
  if (!SaveTransfer::WriteCodeFile(options.exportFile, code, error)) {
    std::fprintf(stderr, "lapyard: %s\n", error.c_str());
    return 1;
  }
  // Checks the code just written to get its preview for the message; the file is not read back.
  const CheckedSave written = SaveTransfer::Check(code);
  std::printf("the save (%s) is in %s as a code of %zu characters\n",
              written.image ? written.preview.Text().c_str() : "?", options.exportFile.c_str(), code.size());
  return 0;
}

int RunImport(const Options& options, std::istream& answer, std::ostream& out) {
  std::string error;
  const auto text = SaveTransfer::ReadCodeFile(options.importFile, error);
  if (!text) {
    out << "lapyard: " << error << "\n";
    return 1;
  }
  const CheckedSave checked = SaveTransfer::Check(*text);
  if (!checked.image) {
    out << "lapyard: the save code in " << options.importFile << " is refused: " << checked.error
        << "; the save is unchanged\n";
    return 1;
  }
  out << "the save code holds: " << checked.preview.Text() << "\n";
  if (!options.yes) {
    out << "replace the save with it? [y/N] " << std::flush;
    std::string reply;
    // End of input counts as a no, so a run without a terminal needs --yes. Only these exact
    // replies confirm.
    if (!std::getline(answer, reply) || (reply != "y" && reply != "Y" && reply != "yes")) {
      out << "\nthe save is unchanged\n";
      return 1;
    }
  }
  if (!SaveTransfer::Replace(*checked.image, error)) {
    out << "lapyard: " << error << "; the save is unchanged\n";
    return 1;
  }
  out << "the save is replaced\n";
  return 0;
}

}  // namespace lapyard
