#pragma once
// The program's options. Parsing never exits: it returns what is wrong, and the caller
// prints it with the usage and exits with code 2.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/GameEnums.h"
#include "services/SimAdNetwork.h"
#include "services/SimStore.h"

namespace lapyard {

// The window a desktop player gets for a device class: the device's shape at a desktop
// size (a tall phone 590 wide, a tablet 3:4), so the classes' rules and framing are the
// ones the picture shows.
struct WindowShape {
  int width, height;
};
WindowShape DeviceWindowShape(DeviceType device);

struct Options {
  bool headless = false;
  std::optional<double> seconds;  // run this many game seconds, then quit
  std::string script;             // headless: run this command script ("-": standard input)
  std::optional<uint64_t> seed;   // the random seed; headless runs use kHeadlessSeed without one
  std::string profileDir;         // empty: the default profile folder
  std::string screenshot;         // render, save a PNG picture here, quit
  int frames = 120;               // frames drawn in play before the screenshot
  bool loadingShot = false;       // the screenshot shows the loading screen, at its frame `frames`
  int benchFrames = 0;            // > 0: draw this many frames in play, print their times, quit
  // With --bench-frames: parts of the picture left out, to time the rest alone.
  bool skipScene = false, skipBlended = false, skipGlow = false, skipUi = false;
  bool showroom = false;          // play starts in the skin showroom with every skin owned
  std::optional<DeviceType> device;  // play as this device class instead of the screen's
  std::string tuningFile;         // a tuning record to play with instead of the defaults
  std::string lang;               // the machine's language for this run ("de", "pt_BR"); empty: the locale's
  std::optional<AdMode> ads;      // how the adverts behave (--ads); none: as for a player
  std::optional<StoreOutcome> store;  // how every purchase goes (--store); none: the player's dialog
  std::string currency;               // the store's currency for the player (--currency)
  std::optional<bool> analytics;  // --analytics on|off: the event file's setting, stored
  bool events = false;            // print the profile's event summary instead of playing
  std::string exportFile;         // write the save's code to this file instead of playing
  std::string importFile;         // replace the save with the code in this file instead of playing
  bool yes = false;               // --import without asking first
  std::string reportDir;          // play the balance report into this folder instead of playing
  std::optional<double> hours;    // --hours N of game time for the report (default 10)
  std::string strategy = "cheapest";  // the report's player: cheapest or best-ratio
  std::vector<std::string> compare;   // --compare A B: two report folders drawn in one plot
  bool help = false;
};

// A headless run draws the same numbers every time unless --seed says otherwise.
inline constexpr uint64_t kHeadlessSeed = 1;

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace lapyard
