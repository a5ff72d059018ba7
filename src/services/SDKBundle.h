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
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/AnalyticsEvent.h"
#include "services/EventRing.h"

namespace lapyard {

class AnalyticsSink;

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

  static const EventRing& Events();
  static void ClearEvents();

  // Every event from now on also goes to the sink (not owned; nullptr for none). The sink
  // set before is flushed first.
  static void SetSink(AnalyticsSink* sink);
  static AnalyticsSink* Sink();
  static void Flush();
};

}  // namespace lapyard
