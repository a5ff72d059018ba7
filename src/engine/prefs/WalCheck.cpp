/*
 * Works out how many committed frames the index promises and how many the log can still prove, by
 * parsing both files' bytes directly. The index header is checked first, then the log's header,
 * then its frames in order, with one running checksum carried through them. A return before the
 * index count is taken reports no loss; a later one leaves nothing found, so all listed frames
 * count as lost.
 */
#include "engine/prefs/WalCheck.h"

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

constexpr uint32_t kWalMagic = 0x377f0682;  // the low bit tells big-endian checksums
constexpr uint32_t kWalVersion = 3007000;
constexpr size_t kWalHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr size_t kIndexHeader = 48;  // stored twice at the start of the index

uint32_t Big32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint32_t Little32(const unsigned char* p) {
  return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[0]};
}

// The log's running checksum over 8-byte steps.
void Checksum(bool bigEndian, const unsigned char* data, size_t n, uint32_t& s1, uint32_t& s2) {
  // The sums go on from the values passed in and wrap at 32 bits. From 0, 0 the words 1 and 2 give
  // s1 = 1, s2 = 3.
  for (size_t i = 0; i + 8 <= n; i += 8) {
    const uint32_t a = bigEndian ? Big32(data + i) : Little32(data + i);
    const uint32_t b = bigEndian ? Big32(data + i + 4) : Little32(data + i + 4);
    s1 += a + s2;
    s2 += b + s1;
  }
}

std::vector<unsigned char> ReadAll(const std::filesystem::path& p, size_t limit) {
  std::ifstream in(p, std::ios::binary);
  std::vector<unsigned char> bytes;
  if (!in) return bytes;
  std::array<char, 65536> buf;
  // The limit is tested between chunks, so the result may be longer than it. A file that cannot be
  // opened gives an empty vector, which the callers' size checks catch.
  while (bytes.size() < limit) {
    in.read(buf.data(), buf.size());
    if (in.gcount() <= 0) break;
    bytes.insert(bytes.end(), buf.data(), buf.data() + in.gcount());
  }
  return bytes;
}

}  // namespace

WalLoss CheckWalAgainstIndex(const std::filesystem::path& dbFile) {
  WalLoss loss;
  const std::vector<unsigned char> index = ReadAll(dbFile.string() + "-shm", 2 * kIndexHeader);
  if (index.size() < 2 * kIndexHeader) return loss;
  // The index header in the writer's byte order: version, unused, change counter, isInit,
  // checksum order, page size, frames; then checksums and the log's salts at byte 32.
  uint32_t version, frames;
  std::memcpy(&version, index.data(), 4);
  std::memcpy(&frames, index.data() + 16, 4);
  // The two header copies differ when a writer was stopped between them; the count is then not
  // relied on.
  const bool complete = index[12] == 1 && version == kWalVersion &&
                        std::memcmp(index.data(), index.data() + kIndexHeader, kIndexHeader) == 0;
  if (!complete || frames == 0) return loss;
  loss.listed = frames;

  const std::vector<unsigned char> wal = ReadAll(dbFile.string() + "-wal", SIZE_MAX);
  if (wal.size() < kWalHeader) return loss;
  const uint32_t magic = Big32(wal.data());
  if ((magic & ~1u) != kWalMagic || Big32(wal.data() + 4) != kWalVersion) return loss;
  const bool bigEndian = (magic & 1u) != 0;
  uint32_t s1 = 0, s2 = 0;
  // Covers the 24 bytes before the stored sums; s1 and s2 must then carry on into the first frame.
  Checksum(bigEndian, wal.data(), 24, s1, s2);
  if (s1 != Big32(wal.data() + 24) || s2 != Big32(wal.data() + 28)) return loss;
  if (std::memcmp(wal.data() + 16, index.data() + 32, 8) != 0) return loss;  // another log generation
  const size_t pageSize = Big32(wal.data() + 8);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return loss;

  uint32_t committed = 0;
  uint32_t frame = 0;
  // With 4096-byte pages frames start at 32, 4152, 8272. Stopping at the listed count keeps found
  // from exceeding listed.
  for (size_t at = kWalHeader; at + kFrameHeader + pageSize <= wal.size() && frame < frames;
       at += kFrameHeader + pageSize) {
    const unsigned char* h = wal.data() + at;
    if (std::memcmp(h + 8, wal.data() + 16, 8) != 0) break;
    // Only the first 8 header bytes and the page are summed, not the salts or the sums themselves.
    Checksum(bigEndian, h, 8, s1, s2);
    Checksum(bigEndian, h + kFrameHeader, pageSize, s1, s2);
    if (s1 != Big32(h + 16) || s2 != Big32(h + 20)) break;
    ++frame;
    // With three sound frames and a commit on the second, the result is 2: the third belongs to an
    // unfinished transaction.
    if (Big32(h + 4) != 0) committed = frame;  // a commit frame ends a transaction
  }
  loss.found = committed;
  return loss;
}

}  // namespace engine
