#pragma once
// Where a due local notification is shown. The game's own queue (NotificationsMgr) keeps
// the scheduled and shown lists and their times; a sink only puts one on the screen and
// takes it off again. The desktop's notification service is one (named by app/, the only
// folder that names a platform); tests record.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lapyard {

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  int64_t deliverAt = 0;  // UTC seconds
  std::string group;      // the channel
  std::string smallIcon;
  std::string largeIcon;
  bool reschedule = false;
};

class NotificationSink {
 public:
  virtual ~NotificationSink() = default;
  // For the log: "desktop", "recorder".
  virtual std::string_view Name() const = 0;
  // False when it could not be shown; the notification is then kept in the log only.
  virtual bool Show(const LocalNotification& n) = 0;
  // Takes a shown one off the screen (nothing when it is gone already).
  virtual void Dismiss(int id) = 0;
};

// Keeps what it was asked to do, for tests.
class RecordingNotificationSink : public NotificationSink {
 public:
  std::string_view Name() const override { return "recorder"; }
  bool Show(const LocalNotification& n) override {
    shown.push_back(n);
    return !failShow;
  }
  void Dismiss(int id) override { dismissed.push_back(id); }

  std::vector<LocalNotification> shown;
  std::vector<int> dismissed;
  bool failShow = false;
};

}  // namespace lapyard
