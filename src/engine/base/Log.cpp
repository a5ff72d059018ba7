/*
 * Sends each log line to standard error, to an open file and then to the registered listeners, in
 * that order. All of this works on one process-wide state that holds the echo switch, the file and
 * the listener list. LogCapture is a listener that adds itself on construction, stores copies of
 * the lines and removes itself on destruction. Nothing here takes a lock.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
  bool echo = true;
  std::FILE* file = nullptr;
  std::vector<std::pair<Log::Listener, void*>> listeners;
};

LogState& State() {
  // Created on first use, so logging also works from the constructors of other static objects.
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (s.echo) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    // Errors are what a crash report needs most; make sure they reach the disk.
    if (level == LogLevel::Error) std::fflush(s.file);
  }
  // Index loop: a listener may remove itself while being called.
  for (size_t i = 0; i < s.listeners.size(); ++i) {
    // Copied out of the vector, since a listener that adds or removes entries can move or destroy
    // the element while it runs.
    auto [fn, ctx] = s.listeners[i];
    fn(ctx, level, text);
  }
}

bool Log::OpenFile(const std::filesystem::path& path) {
  // The previous file is closed even if the new one then fails to open, so the error below reaches
  // only standard error and the listeners.
  CloseFile();
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) {
    Error("cannot open the log file " + path.string());
    return false;
  }
  // Line buffering hands each finished line to the system instead of holding back a full block.
  std::setvbuf(f, nullptr, _IOLBF, 0);
  State().file = f;
  return true;
}

void Log::CloseFile() {
  LogState& s = State();
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
}

void Log::SetEcho(bool on) { State().echo = on; }

void Log::AddListener(Listener listener, void* context) {
  State().listeners.emplace_back(listener, context);
}

void Log::RemoveListener(Listener listener, void* context) {
  auto& l = State().listeners;
  // Function and context must both match: captures share one function and differ only in their
  // object. An unknown pair is ignored.
  auto it = std::find(l.begin(), l.end(), std::make_pair(listener, context));
  if (it != l.end()) l.erase(it);
}

LogCapture::LogCapture() { Log::AddListener(&LogCapture::OnLine, this); }
LogCapture::~LogCapture() { Log::RemoveListener(&LogCapture::OnLine, this); }

void LogCapture::OnLine(void* context, LogLevel level, std::string_view text) {
  // The text is copied because the view is only borrowed for the call.
  static_cast<LogCapture*>(context)->lines_.push_back({level, std::string(text)});
}

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(text) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine
