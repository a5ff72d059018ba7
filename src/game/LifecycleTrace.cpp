/*
 * Stores the process-wide listener and context that TraceLifecycle reads; a null listener turns
 * the announcements off.
 */
#include "game/LifecycleTrace.h"

namespace lapyard {
namespace detail {
LifecycleListener g_lifecycleListener = nullptr;
void* g_lifecycleContext = nullptr;
}  // namespace detail

void SetLifecycleListener(LifecycleListener listener, void* context) {
  detail::g_lifecycleListener = listener;
  detail::g_lifecycleContext = context;
}

}  // namespace lapyard
