#pragma once
// Keeps the sanitizer build's leak report about our code. Does nothing in other builds.

namespace engine {

// Call with a GL context current. The GL driver is unloaded when the window closes, and the
// leak checker then counts whatever the driver still held as lost; keeping the driver
// loaded to the end of the process leaves that memory reachable, as it truly is.
void KeepGlDriverForLeakCheck();

}  // namespace engine
