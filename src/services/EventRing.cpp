#include "services/EventRing.h"

namespace lapyard {
namespace {

// Longer than any name the game sends, so a slot is not grown in play.
constexpr size_t kNameReserve = 32;

}  // namespace

EventRing::EventRing(size_t capacity) : slots_(capacity) {
  for (AnalyticsEvent& e : slots_) {
    // What play sends by itself, one number with a name (the minutes, a level); the
    // property events follow a tap, and reserving for those too would double the ring's
    // memory for nothing.
    e.name.reserve(kNameReserve);
    e.values.reserve(1);
  }
}

AnalyticsEvent& EventRing::Push() {
  const size_t at = (first_ + count_) % slots_.size();
  if (count_ == slots_.size()) {
    first_ = (first_ + 1) % slots_.size();
  } else {
    ++count_;
  }
  AnalyticsEvent& e = slots_[at];
  e.Clear();
  return e;
}

}  // namespace lapyard
