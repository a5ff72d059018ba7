#pragma once
// The program's options. Parsing never exits: it returns what is wrong, and the caller
// prints it with the usage and exits with code 2.

#include <optional>
#include <string>
#include <vector>

namespace lapyard {

struct Options {
  bool headless = false;
  std::optional<double> seconds;  // run this many game seconds, then quit
  std::string profileDir;         // empty: the default profile folder
  std::string screenshot;         // render, save a PNG picture here, quit
  std::string tuningFile;         // a tuning record to play with instead of the defaults
  std::string lang;               // the machine's language for this run ("de", "pt_BR"); empty: the locale's
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace lapyard
