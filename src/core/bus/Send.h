/*
 * Gives the whole program one shared bus through static calls: each forwards to the BaseSend
 * instance, so callers never hold a bus object. Registration binds a member function and its
 * receiver into a BroadcastCallBack, and sending packs the values into a MsgArgs that lives until
 * BaseSendMsg returns.
 */
#pragma once
// The game's message bus. Managers register in InitMsg, windows when they open; every
// receiver that can be destroyed calls UnregisterReceiver in its destructor.
//
//   Send::RegisterMsg<&WorldMgr::OnGoldChange>(SendType::GoldChange, this);
//   Send::SendMsg(SendType::GoldChange, -price, gold);

#include <type_traits>

#include "core/bus/BaseSend.h"
#include "core/bus/SendType.h"

namespace lapyard {

class Send : public BaseSend<SendType, Send, kSendTypeCount> {
 public:
  static void RegisterMsg(SendType type, const BroadcastCallBack& cb) { Instance().BaseRegisterMsg(type, cb); }
  static void UnregisterMsg(SendType type, const BroadcastCallBack& cb) { Instance().BaseUnregisterMsg(type, cb); }
  template <auto Method, class R>
  static void RegisterMsg(SendType type, R* receiver) {
    RegisterMsg(type, BroadcastCallBack::Of<Method>(receiver));
  }
  // Rebuilds the callback the way RegisterMsg does, so Method and receiver must be the pair that
  // was registered.
  template <auto Method, class R>
  static void UnregisterMsg(SendType type, R* receiver) {
    UnregisterMsg(type, BroadcastCallBack::Of<Method>(receiver));
  }
  static void UnregisterReceiver(const void* receiver) { Instance().BaseUnregisterReceiver(receiver); }

  static void SendMsg(SendType type) { Instance().BaseSendMsg(type, MsgArgs{}); }
  static void SendMsg(SendType type, const MsgArgs& args) { Instance().BaseSendMsg(type, args); }
  // The constraint sends a lone MsgArgs to the overload above; otherwise a non-const one would
  // match here better and be wrapped as a single argument.
  template <class... A>
    requires(sizeof...(A) > 0 && !(sizeof...(A) == 1 && (std::is_same_v<std::decay_t<A>, MsgArgs> && ...)))
  static void SendMsg(SendType type, A&&... args) {
    // The C++ type of each value fixes its Kind: an int sent here and read with Float() yields the
    // reader's default.
    Instance().BaseSendMsg(type, MsgArgs{MsgArg(std::forward<A>(args))...});
  }

  static size_t HandlerCount(SendType type) { return Instance().BaseHandlerCount(type); }

 private:
  friend class Singleton<Send>;
  Send() = default;
};

}  // namespace lapyard
