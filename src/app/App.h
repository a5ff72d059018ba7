#pragma once

namespace lapyard {

// Parse the command line, pick a backend, run the game. Returns the process exit code.
int RunApp(int argc, char** argv);

}  // namespace lapyard
