#pragma once
// Moving a whole save between machines, or back in time: the save as a code (SaveCode.h),
// checked before it may replace anything, and the replacement itself.
//
// A code is refused, and nothing changes, when it fails its form (version, checksum) or
// would not make a playable game: a float that is no number, a negative or unreadable
// balance or experience, a grade, world or statistic level out of its range.
//
// A running game holds its state in its managers, which write it back as they go; a save
// put under them would be overwritten by the next change. So the replacement is flushed and
// the store then let go of: from there on this run writes only to memory, and the game
// restarts to play the save it now has.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveCode.h"

namespace lapyard {

// What a code holds, as the restore window shows it before the player confirms.
struct SavePreview {
  double gold = 0;
  double diamond = 0;
  int grade = 1;
  int world = 0;
  int64_t exportedUtcMicros = 0;
  // "gold 1.5K, diamonds 20, level 12, world 3 (UK), saved 2027-01-03 15:42 UTC"
  std::string Text() const;
};

struct CheckedSave {
  std::optional<SaveImage> image;
  SavePreview preview;
  std::string error;  // why it was refused
};

struct BackupResult {
  bool written = false;        // the file holds the code
  bool copied = false;         // the clipboard holds the code
  std::string code;
  std::filesystem::path file;  // empty without a profile folder
  std::string error;           // why the file could not be written
};

class SaveTransfer {
 public:
  // The file in the profile a backup writes and a restore reads by default.
  static constexpr std::string_view kFileName = "save-code.txt";

  // The player's profile folder, where a backup goes (set at start-up; empty in tests).
  static void SetProfileDir(const std::filesystem::path& dir);
  static const std::filesystem::path& ProfileDir();
  static std::filesystem::path CodeFile() { return ProfileDir().empty() ? std::filesystem::path() : ProfileDir() / kFileName; }

  // The save's code to the clipboard (where there is one) and to CodeFile(), with a log line
  // saying where it went.
  static BackupResult BackUp(int64_t utcMicros);

  // The code of the save as it stands (flushed or not).
  static std::string ExportCode(int64_t utcMicros);
  static CheckedSave Check(std::string_view code);
  // Why the image would not make a playable game; nullopt when it would.
  static std::optional<std::string> Validate(const SaveImage& image);
  static SavePreview PreviewOf(const SaveImage& image);

  // Writes the code to `file` whole or not at all (through a file beside it). False with
  // `error` set when it could not.
  static bool WriteCodeFile(const std::filesystem::path& file, std::string_view code, std::string& error);
  // The file's text, or nullopt with `error` set. Files far larger than any save are refused.
  static std::optional<std::string> ReadCodeFile(const std::filesystem::path& file, std::string& error);

  // Replaces the save of the store LocalSave uses with the image and flushes it. On success
  // the running game is detached from that store (see above) and a restart is requested.
  // False with `error` set when the flush failed: the save on the disk is then as it was.
  static bool Replace(const SaveImage& image, std::string& error);

  // When the save was found damaged and a snapshot took its place: the snapshot's time as a
  // player reads it ("2027-01-03 15:42:23"); empty otherwise. Set by the program at start.
  static void SetRecoveredFrom(std::string when);
  static const std::string& RecoveredFrom();

  // Set once a replacement went through: this run's progress is no longer saved and the
  // game should start again.
  static bool RestartRequested();
};

}  // namespace lapyard
