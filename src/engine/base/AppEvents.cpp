/*
 * Gives each application event a short lowercase name for display, and "?" for a value outside the
 * enum.
 */
#include "engine/base/AppEvents.h"

namespace engine {

const char* AppEventName(AppEvent e) {
  switch (e) {
    case AppEvent::Pause: return "pause";
    case AppEvent::Resume: return "resume";
    case AppEvent::FocusLost: return "focus lost";
    case AppEvent::FocusGained: return "focus gained";
    case AppEvent::Quit: return "quit";
  }
  return "?";
}

}  // namespace engine
