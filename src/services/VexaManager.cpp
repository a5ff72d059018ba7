/*
 * Counts every rating request, then hands it to the bridge or, with none set, logs it; whatever
 * the bridge throws stops here as a counted failure and a warning.
 */
#include "services/VexaManager.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace lapyard {

void VexaManager::OpenRate() {
  ++rateRequests_;
  try {
    if (bridge_) {
      bridge_();
    } else {
      engine::Log::Info("[rate] the store's rating page was asked for; this build has no store and opens nothing");
    }
  } catch (const std::exception& e) {
    ++rateFailures_;
    engine::Log::Warning(std::string("[rate] the rating bridge failed: ") + e.what());
  } catch (...) {
    ++rateFailures_;
    engine::Log::Warning("[rate] the rating bridge failed");
  }
}

}  // namespace lapyard
