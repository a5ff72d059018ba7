#include "services/AnalyticsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/bus/Send.h"
#include "engine/base/CivilTime.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;

std::string_view ServiceName(AnalyticsEvent::Form form) {
  return form == AnalyticsEvent::Form::Attribution ? "attribution" : "game";
}

nlohmann::ordered_json Params(const AnalyticsEvent& e) {
  switch (e.form) {
    case AnalyticsEvent::Form::Properties:
    case AnalyticsEvent::Form::Business: {
      nlohmann::ordered_json params = nlohmann::ordered_json::object();
      for (const auto& [key, value] : e.properties) params[key] = value;
      return params;
    }
    case AnalyticsEvent::Form::List:
      return nlohmann::ordered_json(e.values);
    case AnalyticsEvent::Form::Attribution:
      break;
  }
  return nlohmann::ordered_json::array();
}

// Log texts built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal put
// before a temporary string.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

// Whether the file ends inside a line (a write cut short by a crash).
bool EndsInsideALine(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bool inside = false;
  if (std::fseek(f, -1, SEEK_END) == 0) inside = std::fgetc(f) != '\n';
  std::fclose(f);
  return inside;
}

}  // namespace

AnalyticsFile::AnalyticsFile(fs::path dir, Limits limits) : dir_(std::move(dir)), limits_(limits) {
  buffer_.reserve(limits_.flushBytes + 1024);
  Send::RegisterMsg<&AnalyticsFile::OnSaveData>(SendType::SaveData, this);
}

AnalyticsFile::~AnalyticsFile() {
  Send::UnregisterReceiver(this);
  if (SDKBundle::Sink() == this) SDKBundle::SetSink(nullptr);
  Flush();
}

std::string AnalyticsFile::TimeText(int64_t utcMicros) {
  return engine::IsoUtcText(utcMicros, true);
}

void AnalyticsFile::Receive(const AnalyticsEvent& e) {
  nlohmann::ordered_json line;
  line["time"] = TimeText(e.timeMicros);
  line["service"] = ServiceName(e.form);
  line["name"] = e.name;
  line["params"] = Params(e);
  // A text that is no UTF-8 (a name from a damaged save) is written with replacement
  // characters instead of failing the line.
  buffer_ += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  buffer_ += '\n';
  if (buffer_.size() >= limits_.flushBytes) Flush();
}

void AnalyticsFile::RotateIfFull() {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path(), ec);
  if (ec || size == 0 || size + buffer_.size() <= limits_.rotateBytes) return;
  fs::rename(path(), oldPath(), ec);
  if (ec) {
    // Once, not at every save while it lasts.
    if (!rotateFailing_) {
      engine::Log::Warning(Join({"the event file ", path().string(), " cannot be moved to ", oldPath().string(),
                                 ": ", ec.message(), "; it grows on"}));
    }
    rotateFailing_ = true;
    return;
  }
  rotateFailing_ = false;
  // The new file starts with whole lines.
  tailChecked_ = true;
}

void AnalyticsFile::Flush() {
  if (buffer_.empty()) return;
  RotateIfFull();
  if (!tailChecked_) {
    tailChecked_ = true;
    if (EndsInsideALine(path())) buffer_.insert(buffer_.begin(), '\n');
  }
  std::FILE* f = std::fopen(path().c_str(), "ab");
  bool written = false;
  int err = 0;
  if (!f) {
    err = errno;
  } else {
    const bool all = std::fwrite(buffer_.data(), 1, buffer_.size(), f) == buffer_.size();
    if (!all) err = errno;
    const bool closed = std::fclose(f) == 0;
    if (!closed && err == 0) err = errno;
    written = all && closed;
  }
  if (written) {
    if (failing_) engine::Log::Info(Join({"the event file ", path().string(), " is written again"}));
    failing_ = false;
  } else if (!failing_) {
    // Once per run of failures: the disk that is full now will be full at the next save.
    failing_ = true;
    engine::Log::Warning(Join({"the event file ", path().string(), " cannot be written: ", std::strerror(err),
                               "; the events until it can are lost"}));
  }
  // Written or not, the lines go: events are not stored up for later.
  buffer_.clear();
}

void AnalyticsFile::OnSaveData(const MsgArgs&) { Flush(); }

}  // namespace lapyard
