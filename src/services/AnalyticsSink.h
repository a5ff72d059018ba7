#pragma once
// Where the analytics door hands every event it keeps, besides its own memory: the event
// file of the profile on a desktop, a counter in a benchmark. Events are rare (a purchase,
// a level, a minute played), so a sink may take its time per event, but a flush to a disk
// belongs to the moments the game saves.

namespace lapyard {

struct AnalyticsEvent;

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Receive(const AnalyticsEvent& event) = 0;
  // What the sink holds goes where it keeps it.
  virtual void Flush() = 0;
};

}  // namespace lapyard
