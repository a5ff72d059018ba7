#pragma once
// What a profile's event files hold, for a designer at a terminal: how often each event
// was sent, and when first and last. The older file (after a rotation) is read first. A
// line that is not an event (cut short by a crash, edited by hand) is skipped with one log
// line naming its file and line.
//
//   const EventSummary s = SummariseEvents(profileDir);
//   std::fputs(FormatEventSummary(s).c_str(), stdout);

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lapyard {

struct EventCount {
  int64_t count = 0;
  std::string first;  // time texts as written ("2026-12-24T08:00:00.000Z"), which sort as text
  std::string last;
};

struct EventSummary {
  std::vector<std::filesystem::path> files;  // the files read, oldest first
  std::map<std::string, EventCount> events;  // by event name
  int64_t lines = 0;                         // events read
  int64_t skipped = 0;                       // lines that were not events
};

EventSummary SummariseEvents(const std::filesystem::path& profileDir);
std::string FormatEventSummary(const EventSummary& summary, const std::filesystem::path& profileDir);

}  // namespace lapyard
