#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "services/AnalyticsEvent.h"

namespace lapyard {

// The newest events, oldest first, in slots made and reserved once: an event sent in play
// (a minute played) is written into a slot's storage instead of allocating in that frame.
class EventRing {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = AnalyticsEvent;
    using difference_type = std::ptrdiff_t;
    using pointer = const AnalyticsEvent*;
    using reference = const AnalyticsEvent&;

    const_iterator(const EventRing* ring, size_t i) : ring_(ring), i_(i) {}
    reference operator*() const { return (*ring_)[i_]; }
    pointer operator->() const { return &(*ring_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++i_;
      return was;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_ && a.ring_ == b.ring_; }

   private:
    const EventRing* ring_;
    size_t i_;
  };

  explicit EventRing(size_t capacity);

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  size_t capacity() const { return slots_.size(); }
  // 0 is the oldest kept.
  const AnalyticsEvent& operator[](size_t i) const { return slots_[(first_ + i) % slots_.size()]; }
  const AnalyticsEvent& front() const { return (*this)[0]; }
  const AnalyticsEvent& back() const { return (*this)[count_ - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, count_}; }

  // The slot of a new newest event, emptied with its storage kept; the oldest makes room
  // once the ring is full. Not to be called on a ring without slots.
  AnalyticsEvent& Push();
  void clear() {
    first_ = 0;
    count_ = 0;
  }

 private:
  std::vector<AnalyticsEvent> slots_;
  size_t first_ = 0;
  size_t count_ = 0;
};

}  // namespace lapyard
