#include "app/App.h"

#include "engine/base/Log.h"

namespace lapyard {

int RunApp(int, char**) {
  engine::Log::Info("Lapyard");
  return 0;
}

}  // namespace lapyard
