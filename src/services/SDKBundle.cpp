/*
 * Turns analytics calls into events, keeps them in a recorder and passes them to a sink if one is
 * set. Begin takes the recorder's next slot, the caller fills in the parameters, and Deliver
 * stamps the time and hands the event on, so an event must go through both in that order. The
 * recorder, the sink and the initialised flag are one state shared by the whole process; the flag
 * holds back property events only.
 */
#include "services/SDKBundle.h"

#include <charconv>

#include "core/tool/NumberText.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "services/AnalyticsRecorder.h"

namespace lapyard {
namespace {

struct State {
  AnalyticsRecorder recorder{SDKBundle::kKeptEvents};
  AnalyticsSink* sink = nullptr;
  bool initialised = true;
};

State& S() {
  static State* state = new State();  // lives for the process, like the managers calling it
  return *state;
}

// Every event is written straight into the recorder's next slot, so sending one during play
// allocates nothing; then it goes to the sink set for the run.
AnalyticsEvent& Begin(AnalyticsEvent::Form form, std::string_view eventName) {
  AnalyticsEvent& e = S().recorder.Next();
  e.form = form;
  e.name.assign(eventName);
  return e;
}

void Deliver(AnalyticsEvent& e) {
  e.timeMicros = engine::Clock::Current().UtcMicros();
  if (AnalyticsSink* sink = S().sink) sink->Receive(e);
}

void TrackProperties(std::string_view eventName, std::initializer_list<EventProperty> properties) {
  // Checked before Begin, so a dropped event takes no slot in the recorder and no older event is
  // pushed out for it.
  if (!S().initialised) return;
  AnalyticsEvent& e = Begin(AnalyticsEvent::Form::Properties, eventName);
  for (const EventProperty& p : properties) e.properties.emplace_back(std::string(p.key), p.value.text());
  Deliver(e);
}

}  // namespace

EventValue::EventValue(int32_t value) : text_(IntText(value)) {}
EventValue::EventValue(int64_t value) : text_(IntText(value)) {}

void AnalyticsEvent::Clear() {
  form = Form::List;
  timeMicros = 0;
  name.clear();
  values.clear();
  properties.clear();
}

// The colon-joined ids of an event. A list event gives one, "level" with 3 making "level:3"; a
// property event gives one per property, such as "bottom:type:Speed" and "bottom:Levelkey:3", or
// its bare name when it has none. Attribution and business events give none.
std::vector<std::string> AnalyticsEvent::DesignIds() const {
  std::vector<std::string> ids;
  switch (form) {
    case Form::List: {
      std::string id = name;
      for (const std::string& v : values) id.append(":").append(v);
      ids.push_back(std::move(id));
      break;
    }
    case Form::Properties:
      if (properties.empty()) ids.push_back(name);
      for (const auto& [key, value] : properties) ids.push_back(name + ":" + key + ":" + value);
      break;
    case Form::Attribution:
    case Form::Business:
      break;
  }
  return ids;
}

void SDKBundle::TrackCustomEvent(std::string_view eventName, std::initializer_list<EventValue> args) {
  if (args.size() > maxEventCount) {
    engine::Log::Error("Event Error: More than  " + IntText(static_cast<int64_t>(maxEventCount)) +
                       " events count, please use other methods!");
  }
  AnalyticsEvent& e = Begin(AnalyticsEvent::Form::List, eventName);
  for (const EventValue& a : args) e.values.push_back(a.text());
  Deliver(e);
}

void SDKBundle::TrackCustomEvent(std::string_view eventName, std::initializer_list<EventProperty> properties) {
  TrackProperties(eventName, properties);
}

// Goes the property way, so it too is dropped while not initialised.
void SDKBundle::TrackCustomEvent(std::string_view eventName) { TrackProperties(eventName, {}); }

void SDKBundle::LevelTotalEvent() { TrackAttributionEvent("level_Total_Count"); }

void SDKBundle::TrackAttributionEvent(std::string_view eventName) {
  Deliver(Begin(AnalyticsEvent::Form::Attribution, eventName));
}

void SDKBundle::TrackBusinessEvent(std::string_view currency, int64_t amount, std::string_view itemType,
                                   std::string_view itemId, std::string_view cartType, float defaultPrice) {
  AnalyticsEvent& e = Begin(AnalyticsEvent::Form::Business, "business");
  e.properties.emplace_back("currency", std::string(currency));
  e.properties.emplace_back("amount", IntText(amount));
  e.properties.emplace_back("itemType", std::string(itemType));
  e.properties.emplace_back("itemId", std::string(itemId));
  e.properties.emplace_back("cartType", std::string(cartType));
  char buf[32];
  // Writes the shortest text that reads back as the same float, so 0.99f becomes "0.99"; 32 bytes
  // are enough for any float. No terminator is written, hence the end taken from r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, defaultPrice);
  e.properties.emplace_back("price", std::string(buf, r.ptr));
  Deliver(e);
}

void SDKBundle::SetInitialised(bool initialised) { S().initialised = initialised; }
bool SDKBundle::IsInitialised() { return S().initialised; }

const EventRing& SDKBundle::Events() { return S().recorder.Events(); }
void SDKBundle::ClearEvents() { S().recorder.Clear(); }

void SDKBundle::SetSink(AnalyticsSink* sink) {
  State& s = S();
  // Setting the same sink again does nothing, not even a flush. Otherwise the old sink is still
  // called here, so its owner must replace it before destroying it.
  if (s.sink == sink) return;
  if (s.sink) s.sink->Flush();
  s.sink = sink;
}

AnalyticsSink* SDKBundle::Sink() { return S().sink; }

void SDKBundle::Flush() {
  if (AnalyticsSink* sink = S().sink) sink->Flush();
}

}  // namespace lapyard
