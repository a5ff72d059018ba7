#pragma once
// Shows the game's due reminders through the desktop session's notification service (the
// freedesktop notification interface over D-Bus). Made only when a session bus and a
// service answering on it are there; otherwise the reminders stay in the log and the
// profile.

#include <map>
#include <memory>

#include "services/NotificationSink.h"

typedef struct _NotifyNotification NotifyNotification;

namespace lapyard {

class DesktopNotifier : public NotificationSink {
 public:
  // Null (with one log line saying why) when the session has no notification service.
  static std::shared_ptr<DesktopNotifier> Connect();
  ~DesktopNotifier() override;

  std::string_view Name() const override { return "desktop"; }
  bool Show(const LocalNotification& n) override;
  void Dismiss(int id) override;

 private:
  DesktopNotifier() = default;

  std::map<int, NotifyNotification*> shown_;
};

}  // namespace lapyard
