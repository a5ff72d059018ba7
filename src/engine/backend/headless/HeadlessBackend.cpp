/*
 * Hands injected events over in the order they were pushed, then empties both queues so that each
 * arrives once.
 */
#include "engine/backend/headless/HeadlessBackend.h"

namespace engine {

void HeadlessBackend::PollEvents(std::vector<AppEvent>& appEvents, std::vector<PointerEvent>& pointer) {
  appEvents.insert(appEvents.end(), pendingApp_.begin(), pendingApp_.end());
  pointer.insert(pointer.end(), pendingPointer_.begin(), pendingPointer_.end());
  pendingApp_.clear();
  pendingPointer_.clear();
}

}  // namespace engine
