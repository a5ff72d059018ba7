#pragma once
// One analytics event as the door keeps it and hands it to a sink.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lapyard {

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
  // Empty again, with the storage of its texts and lists kept for the next event.
  void Clear();
};

}  // namespace lapyard
