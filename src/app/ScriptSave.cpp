// The save as a code from a script: the Setting tab's back-up and restore, and what the
// program's --export and --import do, inside a running game.
#include "app/ScriptCommands.h"
#include "app/ScriptWords.h"
#include "economy/SaveTransfer.h"
#include "engine/base/Clock.h"

namespace lapyard::script {

// Export writes the running game's save out; show and import share one path that reads a code file
// and checks it, and they part only after the check. Failures to write, read or accept a code are
// reported through Done with their reason, while wrong words give the usage.
Outcome SaveCommand(const Words& words) {
  const std::string usage = "save export [FILE] | save show FILE | save import FILE";
  if (words.size() < 2 || words.size() > 3) return Usage(usage);
  const std::string& what = words[1];
  const int64_t now = engine::Clock::Current().UtcMicros();
  if (what == "export") {
    // Without a FILE, BackUp settles where the code goes, and the answer names that place. With a
    // FILE, the code is made here and written there.
    if (words.size() == 2) {
      const BackupResult r = SaveTransfer::BackUp(now);
      if (!r.written) return Done(Echo(words) + ": not written: " + r.error);
      return Done(Echo(words) + ": " + NumberText(static_cast<double>(r.code.size())) + " characters to " +
                  r.file.string() + (r.copied ? " and the clipboard" : ""));
    }
    const std::string code = SaveTransfer::ExportCode(now);
    std::string error;
    if (!SaveTransfer::WriteCodeFile(words[2], code, error)) return Done(Echo(words) + ": not written: " + error);
    return Done(Echo(words) + ": " + NumberText(static_cast<double>(code.size())) + " characters");
  }
  if ((what != "show" && what != "import") || words.size() != 3) return Usage(usage);
  std::string error;
  const auto text = SaveTransfer::ReadCodeFile(words[2], error);
  if (!text) return Done(Echo(words) + ": " + error);
  // Replace is reached only with an image that passed this check, and show previews exactly what
  // import would put in place.
  const CheckedSave checked = SaveTransfer::Check(*text);
  if (!checked.image) return Done(Echo(words) + ": refused: " + checked.error + "; the save is unchanged");
  if (what == "show") return Done(Echo(words) + ": " + checked.preview.Text());
  if (!SaveTransfer::Replace(*checked.image, error)) return Done(Echo(words) + ": " + error + "; the save is unchanged");
  return Done(Echo(words) + ": replaced with " + checked.preview.Text() + "; the game starts again with it");
}

}  // namespace lapyard::script
