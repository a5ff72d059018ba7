#pragma once
// Fills the order manager's links with the four order windows.

namespace lapyard {

void ConnectOrderWindows();

}  // namespace lapyard
