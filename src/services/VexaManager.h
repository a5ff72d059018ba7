#pragma once
// The door to the platform's own services that are not adverts: here, the store's rating
// flow for the installed game. A desktop build has no store to rate in, so the bridge of
// this build only records and logs each request and opens nothing; a real bridge takes its
// place through SetRatingBridge.

#include <functional>

#include "core/base/Singleton.h"

namespace lapyard {

class VexaManager : public Singleton<VexaManager> {
 public:
  // Hands the rating to the bridge. A failing bridge is silent to the game: the player
  // still pressed rate, and the prompt must not come back.
  void OpenRate();

  // The bridge's call; may throw. Empty: the recording stand-in below.
  void SetRatingBridge(std::function<void()> bridge) { bridge_ = std::move(bridge); }

  // What the recording stand-in saw: how many times the rating flow was asked for.
  int rateRequests() const { return rateRequests_; }
  // How many of those calls threw.
  int rateFailures() const { return rateFailures_; }

 private:
  friend class Singleton<VexaManager>;
  VexaManager() = default;

  std::function<void()> bridge_;
  int rateRequests_ = 0;
  int rateFailures_ = 0;
};

}  // namespace lapyard
