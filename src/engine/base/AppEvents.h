#pragma once
// Application events, as a backend reports them. The game turns them into save messages.

namespace engine {

enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

const char* AppEventName(AppEvent e);

}  // namespace engine
