#pragma once
// The synchronous bus over an identifier type. A post calls every handler registered for
// the identifier, in registration order, over a snapshot of the list taken at the start:
// a handler removed meanwhile is still called, one added is called from the next post on,
// and a post made inside a handler runs completely before the outer one goes on.

#include <array>
#include <string>
#include <vector>

#include "core/bus/BroadcastCallBack.h"
#include "core/base/Singleton.h"
#include "engine/base/Log.h"

namespace lapyard {

template <class T, class K, int kMaxId>
class BaseSend : public Singleton<K> {
 public:
  void BaseRegisterMsg(T type, const BroadcastCallBack& cb) {
    auto* list = ListFor(type);
    if (!list) return;
    for (const auto& h : *list) {
      if (h == cb) return;
    }
    list->push_back(cb);
  }

  void BaseUnregisterMsg(T type, const BroadcastCallBack& cb) {
    auto* list = ListFor(type);
    if (!list) return;
    for (auto it = list->begin(); it != list->end(); ++it) {
      if (*it == cb) {
        list->erase(it);
        return;
      }
    }
  }

  // Forget every handler of a receiver that is going away, including those in the
  // snapshots of posts still running: a destroyed object must never be called.
  void BaseUnregisterReceiver(const void* receiver) {
    for (auto& list : broadcastTable_) {
      std::erase_if(list, [&](const BroadcastCallBack& h) { return h.receiver == receiver; });
    }
    for (auto& h : snapshots_) {
      if (h.receiver == receiver) h.invoke = nullptr;
    }
  }

  void BaseSendMsg(T type, const MsgArgs& args) {
    auto* list = ListFor(type);
    if (!list || list->empty()) return;
    args.SetMessage(type);
    // Snapshots of nested posts stack up in one reserved buffer: no allocation per post.
    const size_t base = snapshots_.size();
    snapshots_.insert(snapshots_.end(), list->begin(), list->end());
    const size_t end = snapshots_.size();
    for (size_t i = base; i < end; ++i) {
      const BroadcastCallBack h = snapshots_[i];  // a copy: nested posts may grow the buffer
      if (!h.invoke) continue;
      try {
        h.invoke(h.receiver, args);
      } catch (const std::exception& e) {
        // One faulty handler must not silence the others (a save message reaches them all).
        engine::Log::Error(std::string("message ") + std::string(NameOf(type)) + ": a handler failed: " + e.what());
      }
    }
    snapshots_.resize(base);
  }

  size_t BaseHandlerCount(T type) const {
    const int v = static_cast<int>(type);
    return (v >= 0 && v <= kMaxId) ? broadcastTable_[static_cast<size_t>(v)].size() : 0;
  }

 protected:
  BaseSend() { snapshots_.reserve(1024); }

 private:
  static std::string_view NameOf(T type) { return SendTypeName(type); }

  std::vector<BroadcastCallBack>* ListFor(T type) {
    const int v = static_cast<int>(type);
    if (v < 0 || v > kMaxId) {
      engine::Log::Error("unknown message id " + std::to_string(v));
      return nullptr;
    }
    return &broadcastTable_[static_cast<size_t>(v)];
  }

  std::array<std::vector<BroadcastCallBack>, kMaxId + 1> broadcastTable_;
  std::vector<BroadcastCallBack> snapshots_;
};

}  // namespace lapyard
