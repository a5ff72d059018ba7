/*
 * Turns a store's entries into one line of printable text and back. Encoding runs Body, then
 * WrapSaveText, which puts a CRC in front of the zlib stream and passes both through Base64.
 * Decoding undoes these steps in reverse order and hands the text to ParseBody. A refused code
 * comes back as a DecodedSave with no image and a sentence saying why. Entries are sorted by key
 * both when taken from a store and when parsed, because SaveImage::Find relies on that order.
 */
#include "core/save/SaveCode.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace lapyard {
namespace {

// A save is a few kilobytes of text; far past that, a code is a decompression bomb.
constexpr size_t kLargestText = 16u << 20;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes give four characters; one byte left over ends in "==", two in "=". The single byte
// "M" (0x4D) becomes "TQ==": its top six bits are 19, T, and the last two, filled up with zeros,
// are 16, Q.
std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts through unsigned char matter where char is signed: a byte from 0x80 up would
    // otherwise be sign-extended and overwrite its neighbours in n.
    const uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                       static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(n >> s) & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Padding is optional, so "TQ" and "TQ==" read alike. One character beyond a multiple of four
// carries only six bits and cannot make a byte, hence the refusal.
std::optional<std::string> FromBase64(std::string_view text) {
  std::array<int, 256> value;
  value.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(text.size() * 3 / 4);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    const int v = value[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    // Bits already written out stay in acc and fall off its top as it shifts; at most 12 are still
    // needed at any time. For "TQ", 12 bits give one byte and the last four are dropped.
    acc = acc << 6 | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xff);
    }
  }
  return out;
}

// After this no raw tab or line feed is left in a key or string, so ParseBody can split on them
// first and unescape afterwards.
void Escape(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the character after the backslash; a backslash that ends the text has none and
    // makes it damaged.
    if (++i >= text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

template <typename T>
void AppendNumber(std::string& out, T v) {
  char buf[64];
  // With no precision given, to_chars writes the shortest text that reads back to the same float.
  // It adds no terminator, so r.ptr marks the end.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

template <typename T>
std::optional<T> ReadNumber(std::string_view text) {
  T v{};
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  // The whole text must be the number: "12x" stops before the end, and a value too large for T
  // sets an error. Blanks in front or a leading '+' fail too.
  if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

std::string Body(const SaveImage& image) {
  std::string out = "exported\t";
  AppendNumber(out, image.exportedUtcMicros);
  out += '\n';
  for (const SaveEntry& e : image.entries) {
    // The variant's index is taken as the kind, so the alternatives of PrefVariant must stand in
    // the same order as the values of PrefKind.
    const engine::PrefKind kind = static_cast<engine::PrefKind>(e.value.index());
    out += kind == engine::PrefKind::Int ? 'i' : kind == engine::PrefKind::Float ? 'f' : 's';
    out += '\t';
    Escape(out, e.key);
    out += '\t';
    if (const int32_t* i = std::get_if<int32_t>(&e.value)) AppendNumber(out, *i);
    else if (const float* f = std::get_if<float>(&e.value)) AppendNumber(out, *f);
    else Escape(out, std::get<std::string>(e.value));
    out += '\n';
  }
  return out;
}

uint32_t Crc(std::string_view bytes) {
  return static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Succeeds only when the stream ends exactly where the input does: a shortened stream and extra
// bytes after it both give nullopt.
std::optional<std::string> Inflate(std::string_view packed) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  // zlib's field may be declared without const, but inflate only reads its input.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  std::string out;
  char buf[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(buf, sizeof buf - z.avail_out);
    // Checked after each buffer, so the text passes the limit by 16 KB at most. Overwriting rc
    // ends the loop and also refuses a stream that finished in this very round.
    if (out.size() > kLargestText) rc = Z_DATA_ERROR;
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // cut short
  }
  const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return out;
}

DecodedSave Refuse(std::string why) { return DecodedSave{std::nullopt, std::move(why)}; }

// All or nothing: the first bad line refuses the whole code, and no partly read image is returned.
DecodedSave ParseBody(std::string_view body) {
  SaveImage image;
  size_t lineNo = 0;
  bool first = true;
  while (!body.empty()) {
    const size_t eol = body.find('\n');
    if (eol == std::string_view::npos) return Refuse("the save code's text does not end with a line break");
    const std::string_view line = body.substr(0, eol);
    body.remove_prefix(eol + 1);
    ++lineNo;
    const std::string where = "line " + std::to_string(lineNo) + " of the save code";
    const size_t tab1 = line.find('\t');
    if (first) {
      first = false;
      const auto micros = tab1 == std::string_view::npos ? std::nullopt : ReadNumber<int64_t>(line.substr(tab1 + 1));
      if (line.substr(0, tab1) != "exported" || !micros) return Refuse("the save code does not say when it was made");
      image.exportedUtcMicros = *micros;
      continue;
    }
    // A missing first tab is passed on as npos; adding 1 to it would wrap to 0 and search from the
    // start.
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    // The kind is one character, so the first tab must be at 1 and the key starts at 2. In
    // "i<TAB>gold<TAB>5" the second tab is at 6, and the key is the 4 characters from 2.
    if (tab1 != 1 || tab2 == std::string_view::npos) return Refuse(where + " is not a key and a value");
    auto key = Unescape(line.substr(2, tab2 - 2));
    if (!key || key->empty()) return Refuse(where + " has a damaged key");
    const std::string_view value = line.substr(tab2 + 1);
    SaveEntry e{std::move(*key), 0};
    if (line[0] == 'i') {
      const auto v = ReadNumber<int32_t>(value);
      if (!v) return Refuse(where + " holds no whole number for " + e.key);
      e.value = *v;
    } else if (line[0] == 'f') {
      const auto v = ReadNumber<float>(value);
      if (!v) return Refuse(where + " holds no number for " + e.key);
      e.value = *v;
    } else if (line[0] == 's') {
      auto v = Unescape(value);
      if (!v) return Refuse(where + " holds a damaged text for " + e.key);
      e.value = std::move(*v);
    } else {
      return Refuse(where + " has an unknown kind of value");
    }
    image.entries.push_back(std::move(e));
  }
  if (first) return Refuse("the save code is empty");
  // The lines may come in any order. Sorting brings equal keys together, so comparing neighbours
  // finds every duplicate.
  std::sort(image.entries.begin(), image.entries.end(), [](const SaveEntry& a, const SaveEntry& b) { return a.key < b.key; });
  for (size_t i = 1; i < image.entries.size(); ++i) {
    if (image.entries[i].key == image.entries[i - 1].key) {
      return Refuse("the save code holds the key " + image.entries[i].key + " twice");
    }
  }
  return DecodedSave{std::move(image), {}};
}

}  // namespace

// A binary search, right only while entries is sorted by key. The pointer leads into entries and
// is good until that vector changes; nullptr means the key is absent.
const SaveEntry* SaveImage::Find(std::string_view key) const {
  auto it = std::lower_bound(entries.begin(), entries.end(), key,
                             [](const SaveEntry& e, std::string_view k) { return e.key < k; });
  return it != entries.end() && it->key == key ? &*it : nullptr;
}

SaveImage ImageOfStore(const engine::PrefStore& store, int64_t utcMicros) {
  SaveImage image;
  image.exportedUtcMicros = utcMicros;
  store.ForEachEntry([&](const std::string& key, const engine::PrefVariant& value) {
    image.entries.push_back(SaveEntry{key, value});
  });
  std::sort(image.entries.begin(), image.entries.end(), [](const SaveEntry& a, const SaveEntry& b) { return a.key < b.key; });
  return image;
}

std::string EncodeSaveCode(const SaveImage& image) { return WrapSaveText(Body(image)); }

std::string WrapSaveText(std::string_view body) {
  // compressBound gives the worst case to allocate for; compress2 then puts the real length into
  // packedSize, and the resize cuts the rest off.
  uLongf packedSize = compressBound(static_cast<uLong>(body.size()));
  std::string packed(4 + packedSize, '\0');
  // Taken over the plain text, not the packed bytes, so the reader can compare it only after
  // inflating. A CRC of 0x12345678 is stored as 12 34 56 78.
  const uint32_t crc = Crc(body);
  for (int i = 0; i < 4; ++i) packed[static_cast<size_t>(i)] = static_cast<char>((crc >> (24 - 8 * i)) & 0xff);
  compress2(reinterpret_cast<Bytef*>(packed.data() + 4), &packedSize, reinterpret_cast<const Bytef*>(body.data()),
            static_cast<uLong>(body.size()), Z_BEST_COMPRESSION);
  packed.resize(4 + packedSize);
  std::string code(kSaveCodePrefix);
  AppendNumber(code, kSaveCodeVersion);
  code += ':';
  code += Base64(packed);
  return code;
}

DecodedSave DecodeSaveCode(std::string_view code) {
  std::string text;
  text.reserve(code.size());
  for (char c : code) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') text += c;
  }
  if (text.empty()) return Refuse("there is no save code");
  if (!std::string_view(text).starts_with(kSaveCodePrefix)) return Refuse("this is not a Lapyard save code");
  // The prefix holds no colon, so the one found lies behind it and the length of the version below
  // cannot wrap. "LAPYARD:" leaves an empty version, which ReadNumber refuses.
  const size_t colon = text.find(':');
  const auto version = colon == std::string::npos
                           ? std::nullopt
                           : ReadNumber<int>(std::string_view(text).substr(kSaveCodePrefix.size(), colon - kSaveCodePrefix.size()));
  if (!version) return Refuse("this is not a Lapyard save code");
  // Compared before the payload is touched, so a code of another version is reported as such and
  // not as damaged.
  if (*version != kSaveCodeVersion) {
    return Refuse("the save code is of version " + std::to_string(*version) + "; this game reads version " +
                  std::to_string(kSaveCodeVersion));
  }
  const auto packed = FromBase64(std::string_view(text).substr(colon + 1));
  // Four bytes of checksum and at least one of the stream.
  if (!packed || packed->size() < 5) return Refuse("the save code is damaged: it fails its checksum");
  uint32_t crc = 0;
  for (int i = 0; i < 4; ++i) crc = crc << 8 | static_cast<unsigned char>((*packed)[static_cast<size_t>(i)]);
  const auto body = Inflate(std::string_view(*packed).substr(4));
  if (!body || Crc(*body) != crc) return Refuse("the save code is damaged: it fails its checksum");
  return ParseBody(*body);
}

void ReplaceStoreWith(engine::PrefStore& store, const SaveImage& image) {
  // Must come first: it removes the keys the image lacks, and after the loop it would remove the
  // new ones too.
  store.DeleteAll();
  for (const SaveEntry& e : image.entries) {
    if (const int32_t* i = std::get_if<int32_t>(&e.value)) store.SetInt(e.key, *i);
    else if (const float* f = std::get_if<float>(&e.value)) store.SetFloat(e.key, *f);
    else store.SetString(e.key, std::get<std::string>(e.value));
  }
}

}  // namespace lapyard
