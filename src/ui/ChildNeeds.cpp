/*
 * Checks a template's object tree against a window's list of needs and logs each gap.
 */
#include "ui/ChildNeeds.h"

#include <string>

#include "engine/base/Log.h"

namespace lapyard {

int CheckNeeds(std::string_view templateName, const engine::GameObject& root, std::span<const ChildNeed> needs) {
  int missing = 0;
  for (const ChildNeed& need : needs) {
    const engine::GameObject* at = need.path.empty() ? &root : root.Find(need.path);
    if (at && need.present(*at)) continue;
    ++missing;
    std::string line = "ui template ";
    line += templateName;
    line += ": ";
    line += need.path.empty() ? std::string_view("the root") : need.path;
    // A missing component reads "Root/a has no Label", a missing child "Root/a is missing (with
    // its Label)".
    line += at ? " has no " : " is missing (with its ";
    line += need.kind;
    if (!at) line += ")";
    engine::Log::Error(line);
  }
  return missing;
}

}  // namespace lapyard
