#pragma once
// The parked objects of one instance name, first in first out. A ring over a vector: once
// it has grown to the most objects ever parked together, parking and taking allocate
// nothing (a std::deque allocates and frees a block every few dozen cycles).

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/scene/ObjectRef.h"

namespace lapyard {

class ParkedQueue {
 public:
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }

  void PushBack(engine::ObjectRef ref) {
    if (count_ == ring_.size()) Grow();
    ring_[(head_ + count_) % ring_.size()] = std::move(ref);
    ++count_;
  }
  engine::ObjectRef PopFront() {
    engine::ObjectRef out = std::move(ring_[head_]);
    ring_[head_] = {};
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return out;
  }
  // Drops the entries whose object is gone, keeping the order of the rest.
  void DropDestroyed() {
    size_t kept = 0;
    for (size_t i = 0; i < count_; ++i) {
      engine::ObjectRef& r = ring_[(head_ + i) % ring_.size()];
      if (r) ring_[(head_ + kept++) % ring_.size()] = std::move(r);
    }
    for (size_t i = kept; i < count_; ++i) ring_[(head_ + i) % ring_.size()] = {};
    count_ = kept;
  }
  bool Contains(const engine::GameObject* o) const {
    for (size_t i = 0; i < count_; ++i) {
      if (ring_[(head_ + i) % ring_.size()].get() == o) return true;
    }
    return false;
  }
  // Live entries only.
  size_t LiveCount() const {
    size_t n = 0;
    for (size_t i = 0; i < count_; ++i) n += ring_[(head_ + i) % ring_.size()] ? 1 : 0;
    return n;
  }

 private:
  void Grow() {
    std::vector<engine::ObjectRef> bigger(ring_.empty() ? 8 : ring_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(bigger);
    head_ = 0;
  }

  std::vector<engine::ObjectRef> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace lapyard
