#pragma once
// A bus handler: one receiving object and one of its member operations. Two handlers are
// equal when both are the same, so a handler made afresh unregisters the one registered.

#include "core/bus/MsgArgs.h"

namespace lapyard {

struct BroadcastCallBack {
  using Invoke = void (*)(void* receiver, const MsgArgs& args);

  void* receiver = nullptr;
  Invoke invoke = nullptr;
  const void* method = nullptr;  // identity of the member operation

  bool operator==(const BroadcastCallBack& o) const { return receiver == o.receiver && method == o.method; }

  // BroadcastCallBack::Of<&CarMgr::OnWorldChange>(this)
  template <auto Method, class R>
  static BroadcastCallBack Of(R* receiver) {
    return {static_cast<void*>(receiver), &Trampoline<Method, R>, &Tag<Method>::id};
  }

  // A plain function with a context pointer (tools, tests, the script console).
  template <void (*Fn)(void*, const MsgArgs&)>
  static BroadcastCallBack Function(void* context) {
    return {context, Fn, &Tag<Fn>::id};
  }

 private:
  // A mutable variable per operation: its address is unique, unlike a function's, which
  // identical-code folding may share between operations with the same body.
  template <auto>
  struct Tag {
    static inline char id = 0;
  };

  template <auto Method, class R>
  static void Trampoline(void* r, const MsgArgs& args) {
    (static_cast<R*>(r)->*Method)(args);
  }
};

}  // namespace lapyard
