#pragma once
// The fuzz targets: each feeds one input, as outside text, to one of the game's readers (the
// reference tables, object and window templates, the tuning file, spline path files, the
// script console, save codes). An input runs clean when the reader returns, whatever it
// makes of the text; a crash, an abort or an exception that escapes is a finding.

#include <span>
#include <string>
#include <string_view>

namespace lapyard::fuzz {

struct Target {
  const char* name;
  // Runs on a started game, in a child process of its own, so that one input cannot leave
  // anything behind for the next.
  bool needsGame;
  void (*run)(std::string_view input);
  std::span<const char* const> dictionary;  // words the mutator likes to insert
};

std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

// "" when the input ran clean; otherwise what went wrong ("killed by signal 11 (Segmentation
// fault)"). A target in this process that crashes takes the process with it.
std::string RunInput(const Target& target, std::string_view input);

}  // namespace lapyard::fuzz
