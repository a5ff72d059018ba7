#include "services/AnalyticsRecorder.h"

namespace lapyard {

void AnalyticsRecorder::Receive(const AnalyticsEvent& event) {
  if (events_.capacity() == 0) return;
  // Assigned member by member, into the slot's own storage.
  events_.Push() = event;
}

AnalyticsEvent& AnalyticsRecorder::Next() {
  if (events_.capacity() > 0) return events_.Push();
  scratch_.Clear();
  return scratch_;
}

}  // namespace lapyard
