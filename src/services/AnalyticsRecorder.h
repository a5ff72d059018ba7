#pragma once
// The analytics door's own sink: the newest events as they were sent, in memory, for the
// tests and the console to read back. Bounded, so that a long headless run stays small.

#include <cstddef>

#include "services/AnalyticsSink.h"
#include "services/EventRing.h"

namespace lapyard {

class AnalyticsRecorder final : public AnalyticsSink {
 public:
  explicit AnalyticsRecorder(size_t kept) : events_(kept) {}

  void Receive(const AnalyticsEvent& event) override;
  // Memory is where it keeps them: nothing to write.
  void Flush() override {}

  // The event to fill in place: the newest slot, or a scratch one that is not kept when
  // nothing is.
  AnalyticsEvent& Next();

  const EventRing& Events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  EventRing events_;
  AnalyticsEvent scratch_;
};

}  // namespace lapyard
