#pragma once
// Start-up and per-frame calls announce themselves here ("Init BattleMgr", "Update WorldMgr"),
// so a test or a developer can see the fixed orders at work. Nothing is recorded unless a
// listener is set.

#include <string_view>

namespace lapyard {

using LifecycleListener = void (*)(void* context, std::string_view call);

void SetLifecycleListener(LifecycleListener listener, void* context);

namespace detail {
extern LifecycleListener g_lifecycleListener;
extern void* g_lifecycleContext;
}  // namespace detail

inline void TraceLifecycle(std::string_view call) {
  if (detail::g_lifecycleListener) detail::g_lifecycleListener(detail::g_lifecycleContext, call);
}

}  // namespace lapyard
