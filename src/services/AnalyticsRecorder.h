#pragma once
// The analytics door's own sink: the newest events as they were sent, in memory, for the
// tests and the console to read back. Bounded, so that a long headless run stays small.

#include <cstddef>
#include <deque>

#include "services/AnalyticsSink.h"
#include "services/SDKBundle.h"

namespace lapyard {

class AnalyticsRecorder final : public AnalyticsSink {
 public:
  explicit AnalyticsRecorder(size_t kept) : kept_(kept) {}

  void Receive(const AnalyticsEvent& event) override;
  // Memory is where it keeps them: nothing to write.
  void Flush() override {}

  const std::deque<AnalyticsEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  size_t kept_;
  std::deque<AnalyticsEvent> events_;
};

}  // namespace lapyard
