/*
 * Reads a profile's two event files into one set of counts and first and last times per event
 * name, then lays that out as a text table. Both files add to the same EventSummary, so a name
 * found in both gets one row with its counts summed. FormatEventSummary reads no file; its
 * directory only serves the message for when none could be opened.
 */
#include "services/AnalyticsSummary.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/tool/NumberText.h"
#include "engine/base/Log.h"
#include "services/AnalyticsFile.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;

// The line's name and time when it is an event as the event file writes them.
bool ReadLine(const std::string& line, std::string& name, std::string& time) {
  // With exceptions turned off, broken JSON comes back as a discarded value, so a line cut short
  // ends in a plain false.
  const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  const auto n = j.find("name");
  const auto t = j.find("time");
  if (n == j.end() || t == j.end() || !n->is_string() || !t->is_string()) return false;
  name = n->get<std::string>();
  time = t->get<std::string>();
  return !name.empty();
}

void ReadFile(const fs::path& path, EventSummary& s) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  s.files.push_back(path);
  std::string line, name, time;
  int64_t number = 0;
  while (std::getline(in, line)) {
    // Counted before the blank-line test, so the number in the warning is the line's real place in
    // the file.
    ++number;
    if (line.empty()) continue;
    if (!ReadLine(line, name, time)) {
      ++s.skipped;
      std::string text = path.string();
      text += " line ";
      text += IntText(number);
      text += ": not an event, skipped";
      engine::Log::Warning(text);
      continue;
    }
    ++s.lines;
    EventCount& c = s.events[name];
    ++c.count;
    // Compared as text, so lines may come in any order; last starts empty, which sorts before
    // every non-empty time.
    if (c.first.empty() || time < c.first) c.first = time;
    if (time > c.last) c.last = time;
  }
}

}  // namespace

EventSummary SummariseEvents(const fs::path& profileDir) {
  EventSummary s;
  ReadFile(profileDir / AnalyticsFile::kOldFileName, s);
  ReadFile(profileDir / AnalyticsFile::kFileName, s);
  return s;
}

std::string FormatEventSummary(const EventSummary& s, const fs::path& profileDir) {
  std::string out;
  if (s.files.empty()) {
    out += "no events in ";
    out += (profileDir / AnalyticsFile::kFileName).string();
    out += '\n';
    return out;
  }
  out += IntText(s.lines);
  out += s.lines == 1 ? " event" : " events";
  out += " in";
  for (const fs::path& f : s.files) {
    out += ' ';
    out += f.string();
  }
  if (s.skipped > 0) {
    out += " (";
    out += IntText(s.skipped);
    out += s.skipped == 1 ? " line skipped)" : " lines skipped)";
  }
  out += '\n';
  size_t width = 5;  // "event"
  for (const auto& [name, c] : s.events) width = std::max(width, name.size());
  // Pads but never cuts: with "level_up" (8 letters) as the longest name, the first column is 10
  // wide.
  const auto pad = [&](std::string_view text, size_t to) {
    out += text;
    for (size_t i = text.size(); i < to; ++i) out += ' ';
  };
  pad("event", width + 2);
  pad("count", 8);
  pad("first", 26);
  out += "last\n";
  for (const auto& [name, c] : s.events) {
    pad(name, width + 2);
    pad(IntText(c.count), 8);
    pad(c.first, 26);
    out += c.last;
    out += '\n';
  }
  return out;
}

}  // namespace lapyard
