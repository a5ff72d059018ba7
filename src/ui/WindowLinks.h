#pragma once
// Fills the economy's ScreenLinks with the windows they open and close (the level-up
// reward, the unlock announcement, the world map and its tip, the skins' windows), so the
// managers below the interface reach them without knowing them. Once, when the window
// manager starts.

namespace lapyard {

void ConnectScreenLinks();

}  // namespace lapyard
