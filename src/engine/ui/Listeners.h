#pragma once
// Listeners of one UI event (a button's click, a catcher's pointer down, ...): a receiving
// object and one of its member operations, or a function with a context pointer. As on the
// message bus, the same receiver and operation added twice is one listener, so a window
// that connects its buttons on every open never acts twice on one tap.
//
// A listener removed while the event runs is not called any more; one added then is called
// from the next event on. A listener that throws is logged and the others still run.

#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

template <class... Args>
class Listeners {
 public:
  // Add<&Window::OnBtnClose>(this). False when it was there already.
  template <auto Method, class R>
    requires std::is_member_function_pointer_v<decltype(Method)>
  bool Add(R* receiver) {
    return AddEntry({static_cast<void*>(receiver), &Trampoline<Method, R>, &Tag<Method>::id});
  }
  template <void (*Fn)(void*, Args...)>
  bool Add(void* context) {
    return AddEntry({context, &FnTrampoline<Fn>, &Tag<Fn>::id});
  }
  template <auto Method, class R>
    requires std::is_member_function_pointer_v<decltype(Method)>
  bool Remove(R* receiver) {
    return RemoveEntry(static_cast<void*>(receiver), &Tag<Method>::id);
  }
  template <void (*Fn)(void*, Args...)>
  bool Remove(void* context) {
    return RemoveEntry(context, &Tag<Fn>::id);
  }
  // Every listener of this receiver (a window going away).
  void RemoveReceiver(const void* receiver) {
    for (Entry& e : entries_) {
      if (e.receiver == receiver) Drop(e);
    }
    Compact();
  }
  void RemoveAll() {
    for (Entry& e : entries_) Drop(e);
    Compact();
  }
  size_t count() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.invoke ? 1 : 0;
    return n;
  }
  bool empty() const { return count() == 0; }

  void Invoke(Args... args) {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      const Entry e = entries_[i];  // a copy: a listener may add others and move the storage
      if (!e.invoke) continue;
      try {
        e.invoke(e.receiver, args...);
      } catch (const std::exception& ex) {
        Log::Error(std::string("ui: a listener failed: ") + ex.what());
      }
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    void* receiver;
    void (*invoke)(void*, Args...);
    const void* method;
  };

  bool AddEntry(const Entry& e) {
    for (const Entry& have : entries_) {
      if (have.invoke && have.receiver == e.receiver && have.method == e.method) return false;
    }
    entries_.push_back(e);
    return true;
  }
  bool RemoveEntry(const void* receiver, const void* method) {
    for (Entry& e : entries_) {
      if (e.invoke && e.receiver == receiver && e.method == method) {
        Drop(e);
        Compact();
        return true;
      }
    }
    return false;
  }
  static void Drop(Entry& e) {
    e.invoke = nullptr;
    e.receiver = nullptr;
  }
  // Entries are only erased when no event runs, so a running one keeps its indices.
  void Compact() {
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.invoke; });
  }

  // A variable per operation: its address is unique, unlike a function's, which identical-code
  // folding may share between operations with the same body.
  template <auto>
  struct Tag {
    static inline char id = 0;
  };
  template <auto Method, class R>
  static void Trampoline(void* r, Args... args) {
    (static_cast<R*>(r)->*Method)(args...);
  }
  template <void (*Fn)(void*, Args...)>
  static void FnTrampoline(void* context, Args... args) {
    Fn(context, args...);
  }

  std::vector<Entry> entries_;
  int depth_ = 0;
};

}  // namespace engine
