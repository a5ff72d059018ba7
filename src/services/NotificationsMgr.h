#pragma once
// The local-notification service of the platform, as the game sees it: one channel, a
// queue of notifications scheduled for a local date-time, the list of those shown, and
// cancelling both. The queue lives in the profile, so what was scheduled when the player
// left is still known at the next start.
//
// A desktop has no service that wakes a closed program at a time, so this queue delivers
// by itself while the game runs in the background: once a second it hands every due
// notification to the sink (the desktop's notification service when there is one). While
// the game has the player's attention nothing is delivered; the return cancels the queue
// anyway. Notifications that fell due while the game was not running cannot have been
// seen; the next start logs them as missed and drops them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"
#include "services/NotificationSink.h"

namespace lapyard {

class NotificationsMgr : public Singleton<NotificationsMgr> {
 public:
  static constexpr std::string_view ChannelId = "game_channel_0";
  static constexpr std::string_view ChannelName = "Default Game Channel";
  static constexpr std::string_view ChannelDescription = "Generic notifications";
  static constexpr int MIN_API_LEVEL = 21;
  static constexpr std::string_view PENDING_KEY = "NoticePending";
  static constexpr std::string_view SHOWN_KEY = "NoticeShown";
  // How often the queue looks for due notifications, in seconds of play.
  static constexpr float CHECK_INTERVAL = 1.0f;

  // The platform level this build reports; a level below 21 has no notifications at all.
  // The desktop reports a level that has them.
  static constexpr int DESKTOP_API_LEVEL = 34;

  // Wakes the service: the channel, the queue from the profile.
  void Init();
  // Looks for due notifications once a second, while the game is in the background.
  void Update();

  // Queues one for `deliveryTime` (UTC seconds); an empty channel is the game's channel.
  void SendNotification(std::string_view title, std::string_view body, int64_t deliveryTime, int id,
                        std::optional<int> badgeNumber, bool reschedule, std::string_view channelId,
                        std::string_view smallIcon, std::string_view largeIcon);
  // Dismisses every shown notification, then cancels every scheduled one.
  void CleanNotification();

  // Where due notifications are shown; null: the log and the profile only.
  void SetSink(std::shared_ptr<NotificationSink> sink) { sink_ = std::move(sink); }
  const NotificationSink* sink() const { return sink_.get(); }
  void SetApiLevel(int level) { apiLevel_ = level; }
  int apiLevel() const { return apiLevel_; }
  bool ready() const { return ready_; }

  const std::vector<LocalNotification>& pending() const { return pending_; }
  const std::vector<LocalNotification>& shown() const { return shown_; }

 private:
  friend class Singleton<NotificationsMgr>;
  NotificationsMgr() = default;

  bool Usable() const { return ready_ && apiLevel_ >= MIN_API_LEVEL; }
  void Deliver(int64_t now);
  void Load();
  void Store() const;
  void OnFocusOut(const MsgArgs& args);
  void OnFocusOn(const MsgArgs& args);

  std::shared_ptr<NotificationSink> sink_;
  std::vector<LocalNotification> pending_;
  std::vector<LocalNotification> shown_;
  int apiLevel_ = DESKTOP_API_LEVEL;
  bool ready_ = false;
  bool background_ = false;
  float sinceCheck_ = 0;
};

}  // namespace lapyard
