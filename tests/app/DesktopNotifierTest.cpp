// The reminders on a desktop: shown through the session's notification service over
// D-Bus, and left to the log when the session has none. A private bus of the test's own
// carries a small notification service that records what it is asked; without the bus
// daemon on the machine the case is skipped (the recording sink covers the rest).
#include <gtest/gtest.h>

#include <gio/gio.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopNotifier.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

// Runs DesktopNotifier in two kinds of session: one with no bus to find, where Connect must return
// null and say so in the log, and one with a private bus that carries FakeService. Start launches
// the bus daemon, points the process's environment at it and starts a thread, which registers the
// object described by this XML, takes the service's bus name and answers calls. Start returns only
// after that thread has reported through state_, so Connect meets a service that is already in
// place. The calls it receives are recorded in shown and closed, which the test compares at the
// end.
constexpr const char* kIntrospection = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>)";

// A notification service on a private session bus, answering on a thread of its own.
class FakeService {
 public:
  // The id is the number handed back to the caller, who must quote it later to close the
  // notification.
  struct Shown {
    std::string app, summary, body;
    uint32_t id;
  };

  // Returns false as soon as a step fails; on success the name is owned and the object registered.
  bool Start() {
    // With --fork the daemon lives on after the command ends, so pclose does not wait for the bus
    // to shut down. The address is read first and the process id second.
    FILE* daemon = popen("dbus-daemon --session --print-address=1 --print-pid=1 --fork --nopidfile 2>/dev/null", "r");
    if (!daemon) return false;
    char line[512] = {};
    if (!std::fgets(line, sizeof line, daemon)) {
      pclose(daemon);
      return false;
    }
    // fgets keeps the line end, which would otherwise become part of the address, so the loop
    // below strips it.
    address_ = line;
    while (!address_.empty() && (address_.back() == '\n' || address_.back() == '\r')) address_.pop_back();
    // If no id can be read, pid_ stays 0 and the destructor sends no signal.
    if (std::fgets(line, sizeof line, daemon)) pid_ = std::atoi(line);
    pclose(daemon);
    if (address_.empty()) return false;
    // The last argument replaces an address that is already set; without it the notifier would
    // talk to the user's real desktop.
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    thread_ = std::thread([this] { Run(); });
    std::unique_lock lock(mutex_);
    // The predicate covers the case where the thread reports before the wait begins, when the
    // notify would otherwise be missed, as well as spurious wake-ups.
    cv_.wait(lock, [this] { return state_ != 0; });
    return state_ == 1;
  }

  // The loop must be told to quit before the join, since Run stays in it until then. The daemon is
  // ended last, after the thread has let go of its connection; having forked away, it would not
  // stop by itself.
  ~FakeService() {
    if (loop_) g_main_loop_quit(loop_);
    if (thread_.joinable()) thread_.join();
    if (pid_ > 0) kill(pid_, SIGTERM);
  }

  std::vector<Shown> shown;
  std::vector<uint32_t> closed;

 private:
  void Run() {
    GMainContext* context = g_main_context_new();
    // GDBus delivers calls to a registered object on the context that was the thread's default at
    // registration, so this push must come first for OnCall to run on this thread.
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    GError* error = nullptr;
    // The message bus flag makes GDBus introduce itself to the daemon and receive a unique name;
    // without it the connection would be treated as a plain peer link.
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    GDBusNodeInfo* info = bus ? g_dbus_node_info_new_for_xml(kIntrospection, &error) : nullptr;
    static const GDBusInterfaceVTable vtable = {&FakeService::OnCall, nullptr, nullptr, {}};
    // Each step runs only if the one before it succeeded. The object is registered before the name
    // is taken, so a client that sees the name also finds something answering.
    const bool ok = info &&
                    g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", info->interfaces[0],
                                                      &vtable, this, nullptr, &error) > 0 &&
                    Own(bus);
    if (error) g_error_free(error);
    {
      std::lock_guard lock(mutex_);
      // The result is published before the loop starts, because g_main_loop_run blocks and Start
      // would wait forever.
      state_ = ok ? 1 : 2;
    }
    cv_.notify_all();
    if (ok) g_main_loop_run(loop_);
    if (info) g_dbus_node_info_unref(info);
    if (bus) g_object_unref(bus);
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  // Asks the bus itself for the name, and waits for the answer. A failed call and any result other
  // than 1 both count as not owning it.
  static bool Own(GDBusConnection* bus) {
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", "org.freedesktop.Notifications", 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1,
        nullptr, nullptr);
    if (!reply) return false;
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    return result == 1;  // the primary owner
  }

  // Runs on the service's thread, called by its main loop. The branches match the methods in the
  // XML, and each sends exactly one reply, which a waiting caller needs in order to go on.
  static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                     GVariant* params, GDBusMethodInvocation* call, gpointer self) {
    auto* s = static_cast<FakeService*>(self);
    const std::string m = method;
    if (m == "GetServerInformation") {
      g_dbus_method_invocation_return_value(call, g_variant_new("(ssss)", "recorder", "tests", "1", "1.2"));
    } else if (m == "GetCapabilities") {
      const gchar* caps[] = {"body", nullptr};
      g_dbus_method_invocation_return_value(call, g_variant_new("(^as)", caps));
    } else if (m == "Notify") {
      const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
      guint32 replaces = 0;
      // "&s" yields pointers into params, not copies, so nothing is freed here; push_back then
      // copies the texts into strings that outlast the call. The actions, hints and timeout are
      // not read.
      g_variant_get_child(params, 0, "&s", &app);
      g_variant_get_child(params, 1, "u", &replaces);
      g_variant_get_child(params, 2, "&s", &icon);
      g_variant_get_child(params, 3, "&s", &summary);
      g_variant_get_child(params, 4, "&s", &body);
      // Ids count up from 1: the first notification gets 1, the second 2.
      const uint32_t id = static_cast<uint32_t>(s->shown.size()) + 1;
      s->shown.push_back({app, summary, body, id});
      g_dbus_method_invocation_return_value(call, g_variant_new("(u)", id));
    } else if (m == "CloseNotification") {
      guint32 id = 0;
      g_variant_get(params, "(u)", &id);
      s->closed.push_back(id);
      // A null value is the empty reply, fitting a method with no out arguments.
      g_dbus_method_invocation_return_value(call, nullptr);
    }
  }

  std::string address_;
  int pid_ = 0;
  std::thread thread_;
  GMainLoop* loop_ = nullptr;
  std::mutex mutex_;
  std::condition_variable cv_;
  // 0 until Run reports, then 1 for ready or 2 for failed; guarded by mutex_.
  int state_ = 0;
};

TEST(DesktopNotifier, WithoutASessionBusTheRemindersStayInTheLog) {
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // GDBus can also find a session bus through a socket in this folder, so clearing the address
  // alone would not be enough.
  unsetenv("XDG_RUNTIME_DIR");
  engine::LogCapture log;
  EXPECT_EQ(DesktopNotifier::Connect(), nullptr);
  EXPECT_TRUE(log.Contains("no desktop session bus; reminders go to the log and the profile"));
}

TEST(DesktopNotifier, TheSessionsServiceShowsAndTakesOffEachReminder) {
  if (std::system("command -v dbus-daemon >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dbus-daemon on this machine";
  FakeService service;
  ASSERT_TRUE(service.Start());
  engine::LogCapture log;
  std::shared_ptr<DesktopNotifier> desktop = DesktopNotifier::Connect();
  ASSERT_NE(desktop, nullptr);
  // "recorder" is the name FakeService gives in GetServerInformation, so the log line proves that
  // the reply was read.
  EXPECT_TRUE(log.Contains("shown by the desktop's notification service recorder"));

  LocalNotification n;
  // This is the reminder's own id, not the service's: 130002 is shown as 1 and 130003 as 2, so
  // Dismiss has to translate.
  n.id = 130002;
  n.body = "Hey Boss! It's time to upgrade more cars.";
  EXPECT_TRUE(desktop->Show(n));
  n.id = 130003;
  n.body = "Let's discover more treasures!";
  EXPECT_TRUE(desktop->Show(n));
  desktop->Dismiss(130002);
  desktop->Dismiss(130002);  // gone already: nothing more is asked
  desktop.reset();

  ASSERT_EQ(service.shown.size(), 2u);
  EXPECT_EQ(service.shown[0].app, "Lapyard");
  EXPECT_EQ(service.shown[0].summary, "Lapyard");  // the reminders have no title of their own
  EXPECT_EQ(service.shown[0].body, "Hey Boss! It's time to upgrade more cars.");
  EXPECT_EQ(service.shown[1].body, "Let's discover more treasures!");
  // One entry, although Dismiss was called twice, and it is the service's id for the first
  // reminder rather than 130002.
  EXPECT_EQ(service.closed, std::vector<uint32_t>{service.shown[0].id});
}

}  // namespace
}  // namespace lapyard
