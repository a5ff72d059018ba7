#pragma once
// The whole save as one line of text a player can keep, mail to a new machine or paste
// back: every key of the store with its kind and value, compressed, with a checksum, behind
// a version word.
//
//   LAPYARD1:<base64 of [CRC-32 of the text, 4 bytes big-endian][zlib stream of the text]>
//
// The text is one entry a line ("i", "f" or "s", a tab, the key, a tab, the value), after a
// first line "exported<TAB><UTC microseconds>"; keys and strings escape backslash, tab, line
// feed and carriage return. Spaces and line breaks anywhere in a code are ignored, so a code
// wrapped by a mail program still reads.
//
// Decoding checks only the form (version, checksum, the lines); whether the values make a
// game that can be played is the caller's check.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace lapyard {

struct SaveEntry {
  std::string key;
  engine::PrefVariant value;
  bool operator==(const SaveEntry&) const = default;
};

struct SaveImage {
  int64_t exportedUtcMicros = 0;
  std::vector<SaveEntry> entries;  // sorted by key, each key once

  const SaveEntry* Find(std::string_view key) const;
};

inline constexpr int kSaveCodeVersion = 1;
inline constexpr std::string_view kSaveCodePrefix = "LAPYARD";

// The store as it is in memory now (what the next flush would write), sorted by key.
SaveImage ImageOfStore(const engine::PrefStore& store, int64_t utcMicros);

std::string EncodeSaveCode(const SaveImage& image);

// The code of a text laid out as above, whatever it holds: for tools that write a code by
// hand (and for checking that the reader refuses what a doctored text holds).
std::string WrapSaveText(std::string_view text);

struct DecodedSave {
  std::optional<SaveImage> image;
  std::string error;  // why the code was refused, when it was
};
DecodedSave DecodeSaveCode(std::string_view code);

// Makes the store hold exactly the image's keys (in memory: the caller flushes).
void ReplaceStoreWith(engine::PrefStore& store, const SaveImage& image);

}  // namespace lapyard
