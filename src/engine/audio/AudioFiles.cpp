/*
 * Finds the file behind a clip name, reads a WAV file's format and length from its header, and
 * logs a missing clip once per name. The sample data itself is never read.
 */
#include "engine/audio/AudioFiles.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

// Put together byte by byte, so the result does not depend on the machine's byte order or on
// alignment.
uint32_t Le32(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

std::optional<std::filesystem::path> FindAudioFile(std::string_view clip) {
  if (clip.empty() || !Resources::IsSafeName(clip)) return std::nullopt;
  // The order sets the preference: with both files present, the .ogg is returned.
  for (const char* ext : {".ogg", ".wav"}) {
    std::filesystem::path file = Resources::Root() / (std::string(clip) + ext);
    // With an error code the file test reports failure as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  WavInfo info;
  uint32_t byteRate = 0;
  bool haveFormat = false;
  // Chunks in any order; only "fmt " and "data" matter.
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), 8)) return std::nullopt;
    const uint32_t size = Le32(head + 4);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      if (size < 16) return std::nullopt;
      std::array<unsigned char, 16> fmt;
      if (!in.read(reinterpret_cast<char*>(fmt.data()), 16)) return std::nullopt;
      if (Le16(fmt.data()) != 1) return std::nullopt;  // PCM only
      info.channels = Le16(fmt.data() + 2);
      info.sampleRate = static_cast<int>(Le32(fmt.data() + 4));
      byteRate = Le32(fmt.data() + 8);
      info.bitsPerSample = Le16(fmt.data() + 14);
      haveFormat = info.channels > 0 && info.sampleRate > 0 && byteRate > 0;
      // Skips what follows the 16 bytes read, plus the pad byte of an odd size: a size of 18 skips
      // 2.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(head, "data", 4) == 0) {
      // The length needs the byte rate, so the format must have come first.
      if (!haveFormat) return std::nullopt;
      // For example, 88200 bytes at 176400 bytes per second last 0.5 seconds.
      info.seconds = static_cast<double>(size) / byteRate;
      return info;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
    if (!in) return std::nullopt;
  }
  return std::nullopt;
}

void MissingClipLog::Report(std::string_view clip) {
  if (logged_.find(clip) != logged_.end()) return;
  logged_.emplace(clip);
  Log::Warning("audio clip not found: " + std::string(clip) + " (it stays silent)");
}

}  // namespace engine
