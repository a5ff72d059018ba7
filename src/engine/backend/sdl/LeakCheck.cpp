#include "engine/backend/sdl/LeakCheck.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAPYARD_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LAPYARD_LEAK_CHECK 1
#endif

#if defined(LAPYARD_LEAK_CHECK)
#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

int Pin(dl_phdr_info* info, size_t, void*) {
  const char* path = info->dlpi_name;
  if (path && (std::strstr(path, "_dri.so") || std::strstr(path, "libgallium"))) {
    // Already loaded: this only adds a reference that is never dropped.
    dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
  return 0;
}

}  // namespace

// The display and message-bus client libraries keep a few process-wide blocks to the end
// by design, and the software GL driver keeps its context caches past the last context.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11.so\n"
         "leak:libdbus-1.so\n"
         "leak:_dri.so\n"
         "leak:libgallium\n";
}

namespace engine {
void KeepGlDriverForLeakCheck() { dl_iterate_phdr(Pin, nullptr); }
}  // namespace engine

#else

namespace engine {
void KeepGlDriverForLeakCheck() {}
}  // namespace engine

#endif
