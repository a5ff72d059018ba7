#include "services/AnalyticsRecorder.h"

namespace lapyard {

void AnalyticsRecorder::Receive(const AnalyticsEvent& event) {
  if (kept_ == 0) return;
  if (events_.size() >= kept_) events_.pop_front();
  events_.push_back(event);
}

}  // namespace lapyard
