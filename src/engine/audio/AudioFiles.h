#pragma once
// Audio clips on disk: a clip's resource name plus ".ogg" or ".wav" under the resource root,
// and what a WAV file's header tells without decoding it.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The file of a clip, or nothing when the name is unsafe or no such file exists.
std::optional<std::filesystem::path> FindAudioFile(std::string_view clip);

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  double seconds = 0;
};
// The format and length of a PCM WAV file; nothing when it is not one or is damaged.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file);

// Logs a missing clip once per name, so a sound asked for every lap does not flood the log.
class MissingClipLog {
 public:
  void Report(std::string_view clip);

 private:
  std::set<std::string, std::less<>> logged_;
};

}  // namespace engine
