#pragma once
// The game's one door to analytics. Game code calls these operations only; the door keeps
// every event it was given, with its parameters and the moment it came, so tests can read
// them back, and hands each to the sink when one is set (the profile's event file).
// Events are fire-and-forget: nothing reaches the caller.
//
//   SDKBundle::TrackCustomEvent("level", {grade});                               // "level:3"
//   SDKBundle::TrackCustomEvent("bottom", {{"type", "Speed"}, {"Levelkey", 3}});  // one per property
//   SDKBundle::TrackCustomEvent("sign_day_3");                                    // no properties
//   SDKBundle::LevelTotalEvent();

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lapyard {

class AnalyticsSink;

// One value of an event: text as it stands, numbers as decimal text.
class EventValue {
 public:
  EventValue(std::string_view text) : text_(text) {}
  EventValue(const char* text) : text_(text) {}
  EventValue(const std::string& text) : text_(text) {}
  EventValue(int32_t value);
  EventValue(int64_t value);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

struct EventProperty {
  std::string_view key;
  EventValue value;
};

struct AnalyticsEvent {
  enum class Form {
    List,         // one design event: the name, then ":" and each value
    Properties,   // one design event per property, "name:key:value"; the bare name without any
    Attribution,  // a named event for the attribution service
    Business,     // purchase revenue: its properties are the business event's fields
  };
  Form form = Form::List;
  int64_t timeMicros = 0;  // the wall clock (UTC) when it was sent
  std::string name;
  std::vector<std::string> values;                              // Form::List
  std::vector<std::pair<std::string, std::string>> properties;  // Form::Properties, in insertion order

  // The identifiers as the game-analytics service receives them; none for attribution events.
  std::vector<std::string> DesignIds() const;
};

class SDKBundle {
 public:
  // The most values a list event should carry; more are sent all the same, with an error log.
  static constexpr size_t maxEventCount = 4;
  // Share of a purchase's price reported as revenue.
  static constexpr double PRICE_MUL = 0.8;
  // The oldest events are forgotten beyond this many, so a long headless run stays bounded.
  static constexpr size_t kKeptEvents = 4096;

  static void TrackCustomEvent(std::string_view eventName, std::initializer_list<EventValue> args);
  // The property form; dropped while the analytics layer is not initialised.
  static void TrackCustomEvent(std::string_view eventName, std::initializer_list<EventProperty> properties);
  static void TrackCustomEvent(std::string_view eventName);
  static void LevelTotalEvent();
  // Purchase revenue, one unit: currency code, amount in its cents, what the product gives,
  // the product id, where it was bought, and the default price for the mobile service.
  static void TrackBusinessEvent(std::string_view currency, int64_t amount, std::string_view itemType,
                                 std::string_view itemId, std::string_view cartType, float defaultPrice);
  // A named event for the mobile-analytics and attribution services only.
  static void TrackAttributionEvent(std::string_view eventName);

  // The analytics layer is up from the start of the process; the services' stand-in may take
  // it down while it is not ready.
  static void SetInitialised(bool initialised);
  static bool IsInitialised();

  static const std::deque<AnalyticsEvent>& Events();
  static void ClearEvents();

  // Every event from now on also goes to the sink (not owned; nullptr for none). The sink
  // set before is flushed first.
  static void SetSink(AnalyticsSink* sink);
  static AnalyticsSink* Sink();
  static void Flush();
};

}  // namespace lapyard
