#pragma once
// Three-level log to stderr and, once a profile folder is known, to a log file in it.
// Texts are UTF-8 and written as given: several of the game's log texts are fixed strings
// that tests and players' reports compare against.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Mirror every line to this file (appending). Returns false and logs when it cannot be opened.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();
  // Standard error output on or off (on by default).
  static void SetEcho(bool on);

  // A listener sees every line; used by LogCapture and the script console.
  using Listener = void (*)(void* context, LogLevel level, std::string_view text);
  static void AddListener(Listener listener, void* context);
  static void RemoveListener(Listener listener, void* context);
};

const char* LogLevelName(LogLevel level);

// Records the lines written while it lives, for assertions.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  // True when a line of this level contains the text (any level when level is omitted).
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  static void OnLine(void* context, LogLevel level, std::string_view text);
  std::vector<Line> lines_;
};

}  // namespace engine
