#pragma once
// `lapyard --export FILE` and `lapyard --import FILE`: the save as a code, without playing.

#include <iosfwd>

namespace lapyard {

struct Options;

// Both work on the store LocalSave uses (the profile's, opened). 0 when done; 1 when the
// file cannot be written or read, the code is refused or the replacement is not confirmed
// (nothing changed then).
int RunExport(const Options& options);
// Asks on `answer` unless --yes was given; the preview and the outcome go to `out`.
int RunImport(const Options& options, std::istream& answer, std::ostream& out);

}  // namespace lapyard
