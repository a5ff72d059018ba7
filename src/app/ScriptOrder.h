#pragma once
// The orders from the script console: `get order` reads the order as one line, and
// `order select N`, `order collect [MUL]` and `order cancel` post what the order windows
// post, refused with the reason when the order is not in the state the window needs.

#include <string>

#include "app/ScriptCommands.h"

namespace lapyard::script {

// "None, offers: 1 Poor 120 s (world 0: 2 laps) | 2 ...", "Doing Middle, world 0: 3/10
// laps, world 2: 0/5 laps, 284 s left", "Done Middle, world 0: 10/10 laps, reward 60",
// "OutTime Middle, world 0: 3/10 laps, 0 s left". Seconds left are rounded up, as shown.
std::string OrderText();

Outcome Order(const Words& words);

}  // namespace lapyard::script
