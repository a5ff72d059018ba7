#pragma once
// The order windows, as the order manager opens them. The interface fills the entries when
// its windows exist; until then a request does nothing, as no window would show it.

namespace lapyard {

struct OrderLinks {
  using Action = void (*)();

  Action openSelectWindow = nullptr;   // the three offers
  Action openOrderWindow = nullptr;    // the running order's tasks and time
  Action openRewardWindow = nullptr;   // the finished order's reward
  Action openOutTimeWindow = nullptr;  // extra time or cancel

  static void Run(Action a) {
    if (a) a();
  }
  void OpenSelectWindow() const { Run(openSelectWindow); }
  void OpenOrderWindow() const { Run(openOrderWindow); }
  void OpenRewardWindow() const { Run(openRewardWindow); }
  void OpenOutTimeWindow() const { Run(openOutTimeWindow); }

  // The process's links.
  static OrderLinks& Get() {
    static OrderLinks links;
    return links;
  }
};

}  // namespace lapyard
