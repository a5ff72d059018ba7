/*
 * Moves a whole save between the running store and a text code. Outward, BackUp has the game save,
 * encodes the store and puts the code on the clipboard and in a file. Inward, Check decodes,
 * validates and previews a code, and Replace writes the image to the store and to disk. Replace
 * does not validate, so its image should have passed Check. After a replacement the run works on a
 * memory store and requests a restart, so state still held by the managers cannot overwrite the
 * new save.
 */
#include "economy/SaveTransfer.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/save/Util.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyTypes.h"
#include "economy/GradeMgr.h"
#include "economy/StatDefs.h"
#include "economy/WorldMgr.h"
#include "engine/base/CivilTime.h"
#include "engine/base/Clipboard.h"
#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lapyard {
namespace {

namespace fs = std::filesystem;

// A code is a few kilobytes; a file of megabytes is not one.
constexpr std::uintmax_t kLargestFile = 4u << 20;

bool g_restart = false;

fs::path& Profile() {
  static fs::path dir;
  return dir;
}

// What the game's detached managers write for the rest of the run: never the disk.
engine::MemoryPrefStore& Detached() {
  // A function static lives to the end of the process, so the pointer Replace gives to LocalSave
  // stays valid.
  static engine::MemoryPrefStore store;
  return store;
}

std::optional<double> Number(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  // The whole text must parse: "12x" stops at the x and " 12" at the space, so both give nothing.
  // "inf" and "nan" do parse, so a caller that needs a finite value tests for it.
  if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

// The balances and experience, kept as text: readable, finite and not below zero.
constexpr std::string_view kAmountKeys[] = {CurrencyMgr::GOLD, CurrencyMgr::DIAMOND_KEY, GradeMgr::CUR_EXP_NAME,
                                            GradeMgr::MAX_EXP_NAME};

// An empty result has two meanings: with error untouched the key is absent, with error filled the
// entry has another type. Callers that must tell them apart look at error afterwards.
std::optional<int32_t> IntAt(const SaveImage& image, std::string_view key, std::string& error) {
  const SaveEntry* e = image.Find(key);
  if (!e) return std::nullopt;
  const int32_t* v = std::get_if<int32_t>(&e->value);
  if (!v) error = "the save code's " + std::string(key) + " is not a whole number";
  return v ? std::optional<int32_t>(*v) : std::nullopt;
}

std::string RangeError(std::string_view key, int32_t v, int lo, int hi) {
  return "the save code's " + std::string(key) + " is " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." +
         std::to_string(hi);
}

double AmountOf(const SaveImage& image, std::string_view key) {
  const SaveEntry* e = image.Find(key);
  const std::string* s = e ? std::get_if<std::string>(&e->value) : nullptr;
  const auto v = s ? Number(*s) : std::nullopt;
  return v.value_or(0);
}

// Whole, as the save holds it, up to where the digits stop meaning much to a player; the
// unit table is not there when the program only reads a save.
std::string Amount(double v) {
  if (std::fabs(v) < 1e15) return Util::FormatWhole(v);
  char buf[32];
  // At this size three digits remain: 1.234e18 becomes "1.23e+18".
  std::snprintf(buf, sizeof buf, "%.3g", v);
  return buf;
}

}  // namespace

std::string SavePreview::Text() const {
  std::string out = "gold ";
  out += Amount(gold);
  out += ", diamonds ";
  out += Amount(diamond);
  out += ", level ";
  out += std::to_string(grade);
  out += ", world ";
  out += std::to_string(world + 1);
  if (IsWorldId(world)) {
    out += " (";
    out += WorldMgr::nameArr[static_cast<size_t>(world)];
    out += ")";
  }
  out += ", saved ";
  const std::string iso = engine::IsoUtcText(exportedUtcMicros - exportedUtcMicros % 60000000, false);
  // "2027-01-03T15:42:00Z" -> "2027-01-03 15:42 UTC": the minute is what a player compares.
  out += iso.substr(0, 10);
  out += ' ';
  out += iso.substr(11, 5);
  out += " UTC";
  return out;
}

void SaveTransfer::SetProfileDir(const fs::path& dir) { Profile() = dir; }
const fs::path& SaveTransfer::ProfileDir() { return Profile(); }

BackupResult SaveTransfer::BackUp(int64_t utcMicros) {
  BackupResult r;
  r.code = ExportCode(utcMicros);
  r.copied = engine::Clipboard::SetText(r.code);
  r.file = CodeFile();
  // Without a profile folder the clipboard may still hold the code, so this is noted and the call
  // goes on.
  if (r.file.empty()) {
    r.error = "there is no profile folder to write the save code to";
  } else {
    r.written = WriteCodeFile(r.file, r.code, r.error);
  }
  std::string line = "the save code (" + std::to_string(r.code.size()) + " characters)";
  line += r.copied ? " is on the clipboard" : " is not on the clipboard (there is none without a window)";
  line += r.written ? " and in " + r.file.string() : "; " + r.error;
  // One copy is enough for a usable backup; the error level is for having neither.
  if (r.written || r.copied) engine::Log::Info(line);
  else engine::Log::Error(line);
  return r;
}

std::string SaveTransfer::ExportCode(int64_t utcMicros) {
  // The gold and the orders are written only when the game saves; a code without them
  // would take a player back to the gold of the last save.
  Send::SendMsg(SendType::SaveData);
  return EncodeSaveCode(ImageOfStore(LocalSave::Store(), utcMicros));
}

std::optional<std::string> SaveTransfer::Validate(const SaveImage& image) {
  for (const SaveEntry& e : image.entries) {
    if (const float* f = std::get_if<float>(&e.value); f && !std::isfinite(*f)) {
      return "the save code's " + e.key + " is not a number";
    }
  }
  for (std::string_view key : kAmountKeys) {
    const SaveEntry* e = image.Find(key);
    // An absent key passes; what is present must be right.
    if (!e) continue;
    const std::string* s = std::get_if<std::string>(&e->value);
    const auto v = s ? Number(*s) : std::nullopt;
    if (!v || !std::isfinite(*v)) return "the save code's " + std::string(key) + " is not a number";
    if (*v < 0) return "the save code's " + std::string(key) + " is negative";
  }
  std::string error;
  if (const auto g = IntAt(image, GradeMgr::GRADE, error); g && (*g < GradeMgr::kMinGrade || *g > GradeMgr::kMaxGrade)) {
    return RangeError(GradeMgr::GRADE, *g, GradeMgr::kMinGrade, GradeMgr::kMaxGrade);
  }
  // A grade of the wrong type leaves g empty and skips the range test above, so the error is
  // picked up here.
  if (!error.empty()) return error;
  if (const auto w = IntAt(image, WorldMgr::WORLD_INDEX, error); w && !IsWorldId(*w)) {
    return RangeError(WorldMgr::WORLD_INDEX, *w, 0, kWorldCount - 1);
  }
  if (!error.empty()) return error;
  for (const StatDef& def : StatDefs()) {
    for (int world = 0; world < kWorldCount; ++world) {
      // Levels are stored per world under the statistic's key plus the world index, so each
      // statistic is tested once for each world against its own maxLevel.
      std::string key(def.saveKey);
      key += std::to_string(world);
      if (const auto l = IntAt(image, key, error); l && (*l < 0 || *l > def.maxLevel)) {
        return RangeError(key, *l, 0, def.maxLevel);
      }
      if (!error.empty()) return error;
    }
  }
  return std::nullopt;
}

SavePreview SaveTransfer::PreviewOf(const SaveImage& image) {
  SavePreview p;
  p.gold = AmountOf(image, CurrencyMgr::GOLD);
  p.diamond = AmountOf(image, CurrencyMgr::DIAMOND_KEY);
  std::string ignored;
  p.grade = IntAt(image, GradeMgr::GRADE, ignored).value_or(GradeMgr::kMinGrade);
  p.world = IntAt(image, WorldMgr::WORLD_INDEX, ignored).value_or(0);
  p.exportedUtcMicros = image.exportedUtcMicros;
  return p;
}

CheckedSave SaveTransfer::Check(std::string_view code) {
  CheckedSave out;
  DecodedSave decoded = DecodeSaveCode(code);
  if (!decoded.image) {
    out.error = std::move(decoded.error);
    return out;
  }
  if (auto why = Validate(*decoded.image)) {
    out.error = std::move(*why);
    return out;
  }
  // The preview is read before the move empties the decoded image. An image is handed out only
  // when both decoding and validation passed.
  out.preview = PreviewOf(*decoded.image);
  out.image = std::move(decoded.image);
  return out;
}

bool SaveTransfer::WriteCodeFile(const fs::path& file, std::string_view code, std::string& error) {
  // Written beside the target and then renamed over it, so a failed write leaves an earlier code
  // file as it was.
  const fs::path temp = file.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << code << '\n';
    // Flushing here brings a full disk to light before the test; the stream then closes at the end
    // of the block, ahead of the rename.
    out.flush();
    if (!out) {
      error = "cannot write " + temp.string();
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    error = "cannot write " + file.string() + ": " + ec.message();
    // The message was built first because this call overwrites ec.
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<std::string> SaveTransfer::ReadCodeFile(const fs::path& file, std::string& error) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    error = "cannot read " + file.string() + ": " + ec.message();
    return std::nullopt;
  }
  // Tested before reading, so a wrongly chosen huge file is not loaded into memory.
  if (size > kLargestFile) {
    error = file.string() + " is too large to be a save code";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a file that could not be opened; an empty file passes and gives an empty text.
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  return text.str();
}

bool SaveTransfer::Replace(const SaveImage& image, std::string& error) {
  engine::PrefStore& store = LocalSave::Store();
  // Taken before the store is touched, as the way back. Its export time is 0 because this image is
  // put back, not handed out.
  const SaveImage before = ImageOfStore(store, 0);
  ReplaceStoreWith(store, image);
  if (!LocalSave::SaveData()) {
    // The disk still holds the old save; memory goes back to it too, so play goes on as before.
    ReplaceStoreWith(store, before);
    error = "the new save could not be written";
    if (const auto fault = LocalSave::SaveFailure()) {
      error += ": ";
      error += engine::StoreFaultText(*fault);
    }
    return false;
  }
  engine::MemoryPrefStore& detached = Detached();
  // Filled before UseStore switches to it, so readers go from one full store to another; from then
  // on writes through LocalSave stay in memory and leave the new save on disk alone.
  ReplaceStoreWith(detached, image);
  LocalSave::UseStore(&detached);
  g_restart = true;
  engine::Log::Info("the save was replaced from a save code (" + PreviewOf(image).Text() +
                    "); this run saves nothing more and the game starts again with it");
  return true;
}

bool SaveTransfer::RestartRequested() { return g_restart; }

namespace {
// SetRecoveredFrom fills this; until then it is empty.
std::string& Recovered() {
  static std::string when;
  return when;
}
}  // namespace

void SaveTransfer::SetRecoveredFrom(std::string when) { Recovered() = std::move(when); }
const std::string& SaveTransfer::RecoveredFrom() { return Recovered(); }

}  // namespace lapyard
