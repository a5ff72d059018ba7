#pragma once
// The analytics events of the desktop game, one JSON object a line, appended to
// analytics.log in the profile folder, where a designer reads them:
//
//   {"time":"2026-12-24T08:00:00.000Z","service":"game","name":"bottom","params":{"type":"Speed","Levelkey":"3","CountryID":"1"}}
//   {"time":"2026-12-24T08:00:00.000Z","service":"game","name":"level","params":["3"]}
//   {"time":"2026-12-24T08:00:00.000Z","service":"attribution","name":"level_Total_Count","params":[]}
//
// Lines are gathered in memory and written when the game saves (the autosave, a focus loss,
// the quit), when they pass kFlushBytes, and when the file is closed; never one write per
// event. A file that would pass its size limit is moved to analytics.log.1 (the one before
// goes) and a new one begins. A file that cannot be written is one log line, and the game
// plays on.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/bus/MsgArgs.h"
#include "services/AnalyticsSink.h"

namespace lapyard {

class AnalyticsFile final : public AnalyticsSink {
 public:
  // The setting, with the others in the preference store: whether a run writes the file
  // (on unless switched off; `lapyard --analytics off`).
  static constexpr std::string_view kSettingKey = "AnalyticsFile";
  static constexpr std::string_view kFileName = "analytics.log";
  static constexpr std::string_view kOldFileName = "analytics.log.1";
  // An hour of play writes a few kilobytes; a flush between saves is for long bursts.
  static constexpr size_t kFlushBytes = 16 * 1024;
  // Two files of this size at most sit in the profile.
  static constexpr uintmax_t kRotateBytes = 4 * 1024 * 1024;

  struct Limits {
    size_t flushBytes = kFlushBytes;
    uintmax_t rotateBytes = kRotateBytes;
  };

  // Writes into `dir`, which must exist; nothing is written before the first flush.
  explicit AnalyticsFile(std::filesystem::path dir) : AnalyticsFile(std::move(dir), Limits{}) {}
  AnalyticsFile(std::filesystem::path dir, Limits limits);
  // Flushes what is left.
  ~AnalyticsFile() override;
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  void Receive(const AnalyticsEvent& event) override;
  void Flush() override;

  std::filesystem::path path() const { return dir_ / kFileName; }
  std::filesystem::path oldPath() const { return dir_ / kOldFileName; }
  // Bytes gathered and not written yet.
  size_t pending() const { return buffer_.size(); }

  // "2026-12-24T08:00:00.000Z": the same width for every moment, so lines sort as text.
  static std::string TimeText(int64_t utcMicros);

 private:
  void OnSaveData(const MsgArgs& args);
  // Moves a file that the pending lines would take past the limit out of the way.
  void RotateIfFull();

  std::filesystem::path dir_;
  Limits limits_;
  std::string buffer_;
  bool tailChecked_ = false;  // a line cut short by a crash has been ended
  bool failing_ = false;      // the last write failed and was logged
  bool rotateFailing_ = false;  // the last move aside failed and was logged
};

}  // namespace lapyard
