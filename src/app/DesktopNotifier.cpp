/*
 * Puts reminders on the desktop through libnotify and takes them off again. Connect is the only
 * way to get an object, and gives one only after a service has answered, so Show and Dismiss find
 * the library initialised. Both work on shown_, which owns one reference for each id until Dismiss
 * or the destructor releases it.
 */
#include "app/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace lapyard {
namespace {

constexpr const char* kAppName = "Lapyard";
// The icon the desktop entry installs into the theme.
constexpr const char* kIcon = "lapyard";

// Takes ownership of the error: the message is copied out before the free, so the caller must not
// use the pointer afterwards. Null gives a fixed text.
std::string Why(GError* error) {
  std::string text = error ? error->message : "no answer";
  if (error) g_error_free(error);
  return text;
}

}  // namespace

std::shared_ptr<DesktopNotifier> DesktopNotifier::Connect() {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS") && !std::getenv("XDG_RUNTIME_DIR")) {
    engine::Log::Info("[notify] no desktop session bus; reminders go to the log and the profile");
    return nullptr;
  }
  if (!notify_is_initted() && !notify_init(kAppName)) {
    engine::Log::Info("[notify] the desktop notifications could not start; reminders go to the log and the profile");
    return nullptr;
  }
  char* name = nullptr;
  char* vendor = nullptr;
  char* version = nullptr;
  char* protocol = nullptr;
  // notify_init alone does not prove that a service is there; this call needs a reply from one.
  if (!notify_get_server_info(&name, &vendor, &version, &protocol)) {
    engine::Log::Info("[notify] no notification service on the session bus; reminders go to the log and the profile");
    notify_uninit();
    return nullptr;
  }
  engine::Log::Info(std::string("[notify] reminders are shown by the desktop's notification service ") +
                    (name ? name : "?"));
  g_free(name);
  g_free(vendor);
  g_free(version);
  g_free(protocol);
  // make_shared could not reach the private constructor.
  return std::shared_ptr<DesktopNotifier>(new DesktopNotifier());
}

// Drops the references without closing the notifications, and does so before the library shuts
// down.
DesktopNotifier::~DesktopNotifier() {
  for (auto& [id, n] : shown_) g_object_unref(G_OBJECT(n));
  shown_.clear();
  if (notify_is_initted()) notify_uninit();
}

bool DesktopNotifier::Show(const LocalNotification& n) {
  Dismiss(n.id);  // the same id replaces the one on screen
  const char* summary = n.title.empty() ? kAppName : n.title.c_str();
  NotifyNotification* shown = notify_notification_new(summary, n.body.c_str(), kIcon);
  notify_notification_set_category(shown, "x-lapyard.reminder");
  notify_notification_set_app_name(shown, kAppName);
  GError* error = nullptr;
  if (!notify_notification_show(shown, &error)) {
    engine::Log::Warning("[notify] the desktop did not show reminder " + std::to_string(n.id) + ": " + Why(error));
    g_object_unref(G_OBJECT(shown));
    return false;
  }
  // The map takes over the reference from notify_notification_new; a failed show releases it
  // above.
  shown_[n.id] = shown;
  return true;
}

void DesktopNotifier::Dismiss(int id) {
  auto it = shown_.find(id);
  if (it == shown_.end()) return;
  GError* error = nullptr;
  // Gone already (the player closed it) is no fault.
  if (!notify_notification_close(it->second, &error) && error) g_error_free(error);
  g_object_unref(G_OBJECT(it->second));
  shown_.erase(it);
}

}  // namespace lapyard
