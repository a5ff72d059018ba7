/*
 * Turns the game's numbers into display text and holds a few small helpers for weighted draws,
 * curves and colours. ACNum and AcCoin both look at notation_: it sends large values to
 * Scientific, otherwise they are scaled down and given a suffix. The countdown methods refuse
 * non-finite times, round to whole seconds, and build their text from the same two-digit pieces.
 * Bad input gives a fallback text, an empty curve or white, mostly with a logged error, so callers
 * get a usable result.
 */
#include "core/tool/ToolMgr.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/refdata/RefUnits.h"
#include "core/tool/NumberText.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace lapyard {
namespace {

// Guards the scaling loop: a double needs at most ~110 steps of a thousand to get from its
// largest value to below any threshold of 1 or more.
constexpr int kMaxUnitGroups = 1100;
// Countdowns past this many seconds (over 30 million years) all read the same.
constexpr double kMaxSeconds = 1e15;

std::string Concat(std::string_view a, std::string_view b) {
  std::string s;
  s.reserve(a.size() + b.size());
  s.append(a).append(b);
  return s;
}

// Pads only 0 to 9; larger values keep all their digits, so 120 days and 5 hours read "120:05".
void AppendTwoDigits(std::string& out, int64_t v) {
  NumberBuffer buf;
  if (v < 10 && v >= 0) out.push_back('0');
  out.append(FormatInt(buf, v));
}

std::string Clock2(int64_t a, int64_t b) {
  std::string s;
  s.reserve(8);
  AppendTwoDigits(s, a);
  s.push_back(':');
  AppendTwoDigits(s, b);
  return s;
}

// Whole seconds of a countdown, clamped to what the texts can show.
int64_t WholeSeconds(double seconds) {
  // The clamp must come before the cast, because converting a double outside the int64 range is
  // undefined. It does not stop NaN, so callers run CheckFinite first.
  return static_cast<int64_t>(std::clamp(seconds, -kMaxSeconds, kMaxSeconds));
}

bool CheckFinite(float time, const char* what) {
  if (std::isfinite(time)) return true;
  engine::Log::Error(std::string(what) + ": time is not a finite number");
  return false;
}

}  // namespace

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) {
  if (!std::isfinite(num)) {
    engine::Log::Error("ACNum: amount is not a finite number");
    return std::string(kNotANumberText);
  }
  // unitCount is the number of integer digits allowed before scaling. With 3, 1234567 is divided
  // twice and shows 1.2 with unit 2; with 6 it is divided once and shows 1234.6 with unit 1.
  // Negative amounts are below any threshold and stay unscaled.
  const double threshold = unitCount == 3 ? 1000.0 : std::pow(10.0, unitCount);
  NumberBuffer buf;
  if (num < threshold) return std::string(FormatFixed(buf, num, getFloat ? 1 : 0));
  if (notation_ == NumberNotation::Scientific) return Scientific(num);
  int n = 0;
  do {
    num /= 1000;
    ++n;
  } while (num >= threshold && n < kMaxUnitGroups);
  return Concat(FormatFixed(buf, num, 1), GetUnit(n));
}

// Unit 1, the thousands, is row 0. The static empty string gives the returned reference something
// lasting to point to when there is no unit.
const std::string& ToolMgr::GetUnit(int Units) {
  static const std::string kNone;
  if (Units < 1) return kNone;
  if (static_cast<size_t>(Units) < RefUnits::cacheMap.size()) {
    if (const RefUnits* row = RefUnits::GetRef(Units - 1)) return row->Part;
  }
  return kNone;
}

std::string ToolMgr::AcCoin(int64_t gold) {
  // Thousands and up are shown from single-precision quotients, as the coin counters
  // always have been; 999 999 995 904 is 1e12 in single precision.
  struct Step {
    int64_t min;
    float div;
    const char* suffix;
  };
  static constexpr Step kSteps[] = {
      {999999995904LL, 1e12f, "t"}, {1000000000LL, 1e9f, "b"}, {1000000LL, 1e6f, "m"}, {1000LL, 1000.f, "k"}};
  NumberBuffer buf;
  if (notation_ == NumberNotation::Scientific && gold >= 1000) return Scientific(static_cast<double>(gold));
  // Steps run from largest to smallest and the first match wins: 1250000 skips t and b, gives
  // 1.25, and shows "1.3m". Below 1000, negatives included, the plain digits are shown.
  for (const Step& s : kSteps) {
    if (gold >= s.min) {
      const float q = static_cast<float>(gold) / s.div;
      return Concat(FormatFixed(buf, q, 1, 1, kFloatDigits), s.suffix);
    }
  }
  return std::string(FormatInt(buf, gold));
}

std::string ToolMgr::Scientific(double num) {
  if (!std::isfinite(num)) return std::string(kNotANumberText);
  if (num == 0) return "0.00e0";
  // Zero is handled above because its logarithm is minus infinity. For 12345 the exponent is 4 and
  // the mantissa 1.2345, giving "1.23e4".
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(num))));
  double mantissa = num / std::pow(10.0, exponent);
  // The shown rounding may carry into another digit (9.996 shows as 10.00): move the
  // point, so the mantissa always reads from 1.00 to 9.99.
  NumberBuffer buf;
  std::string_view digits = FormatFixed(buf, mantissa, 2);
  // Comparing only the last five characters lets "-10.00" match too. 9996 first reads "10.00" with
  // exponent 3 and becomes "1.00e4".
  if (digits.size() >= 5 && digits.substr(digits.size() - 5) == "10.00") {
    ++exponent;
    mantissa /= 10.0;
    digits = FormatFixed(buf, mantissa, 2);
  } else if (std::fabs(mantissa) < 1.0) {
    --exponent;
    mantissa *= 10.0;
    digits = FormatFixed(buf, mantissa, 2);
  }
  std::string out(digits);
  out += 'e';
  NumberBuffer ebuf;
  out.append(FormatInt(ebuf, exponent));
  return out;
}

double ToolMgr::Pow(double d, int p) {
  double r = 1;
  for (int i = 0; i < p; ++i) r = d * r;
  return r;
}

// The strict comparison keeps zero weights from being picked for r of 0 or more: with {2, 0, 3}
// and r = 2 the result is index 2. If r reaches the total, the last positive weight is taken; -1
// means there was none.
int ToolMgr::PickWeighted(std::span<const int> list, float r) {
  float running = 0;
  int lastPositive = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    running += static_cast<float>(list[i]);
    if (running > r) return static_cast<int>(i);
    if (list[i] > 0) lastPositive = static_cast<int>(i);
  }
  return lastPositive;
}

int ToolMgr::Probability(std::span<const int> list) {
  float sum = 0;
  for (int w : list) sum += static_cast<float>(w);
  const float r = engine::Random::Global().Range(0.f, sum);
  return PickWeighted(list, r);
}

// The value is a fraction, not a percentage: 0.25 succeeds in about a quarter of the draws.
bool ToolMgr::Probability(float value) { return engine::Random::Global().Range(0.f, 1.f) <= value; }

std::string ToolMgr::FormatTime(float time) {
  if (!CheckFinite(time, "FormatTime")) return std::string(kNotANumberText);
  // Rounds down and shows minutes within the hour, so 3725 seconds read "02:05".
  const int64_t s = WholeSeconds(std::trunc(std::max(static_cast<double>(time), 0.0)));
  return Clock2(s / 60 % 60, s % 60);
}

std::string ToolMgr::FormatTime(float time, std::string_view des) {
  if (!CheckFinite(time, "FormatTime")) return std::string(kNotANumberText);
  // Rounding up keeps "00:01" on show until the time has fully run out; only then does des appear.
  // Above that the two largest units are shown: 5400 gives hours and minutes, "01:30", and 90000
  // gives days and hours, "01:01".
  const int64_t s = WholeSeconds(std::ceil(time));
  if (s < 1) return std::string(des);
  if (s < 3600) return Clock2(s / 60 % 60, s % 60);
  if (s < 86400) return Clock2(s / 3600 % 24, s / 60 % 60);
  return Clock2(s / 86400, s / 3600 % 24);
}

std::string ToolMgr::Format3LengthTime(float time) {
  if (!CheckFinite(time, "Format3LengthTime")) return std::string(kNotANumberText);
  // Rounds up, unlike the one-argument FormatTime: 59.2 reads "00:01:00". Whole days are dropped
  // from the hours.
  const int64_t s = WholeSeconds(std::ceil(std::max(time, 0.f)));
  std::string out = Clock2(s / 3600 % 24, s / 60 % 60);
  out.push_back(':');
  AppendTwoDigits(out, s % 60);
  return out;
}

std::vector<glm::vec3> ToolMgr::Bezier(const glm::vec3& startPoint, const glm::vec3& midPoint,
                                       const glm::vec3& endPoint, float vertexCount) {
  std::vector<glm::vec3> points;
  Bezier(startPoint, midPoint, endPoint, vertexCount, points);
  return points;
}

void ToolMgr::Bezier(const glm::vec3& startPoint, const glm::vec3& midPoint, const glm::vec3& endPoint,
                     float vertexCount, std::vector<glm::vec3>& points) {
  points.clear();
  // A count that is not a number, or one no curve needs, would loop or exhaust memory.
  constexpr float kMaxVertices = 1 << 20;
  // Negated on purpose: NaN fails every comparison, so a plain "greater than" test would let it
  // through.
  if (!(vertexCount <= kMaxVertices)) {
    engine::Log::Error("Bezier: vertexCount out of range");
    return;
  }
  if (vertexCount > 0) points.reserve(static_cast<size_t>(std::ceil(vertexCount)));
  for (int i = 0; static_cast<float>(i) < vertexCount; ++i) {
    points.push_back(GetPoint(startPoint, midPoint, endPoint, static_cast<float>(i) / vertexCount));
  }
  // Dividing by the count leaves the last t short of 1 (a count of 4 gives 0, 0.25, 0.5, 0.75), so
  // the last point is set to the exact end.
  if (!points.empty()) points.back() = endPoint;
}

glm::vec3 ToolMgr::GetPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
  return (1.f - t) * (1.f - t) * p0 + 2.f * t * (1.f - t) * p1 + t * t * p2;
}

glm::vec4 ToolMgr::HexToColor(std::string_view hex) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  auto byteAt = [&](size_t i) -> int {
    const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
  };
  const size_t channels = hex.size() > 6 ? 4 : 3;
  int bytes[4] = {0, 0, 0, 255};
  // Seven characters are refused because the fourth channel would read past the end. Six leave
  // alpha at 255, and anything after the eighth is ignored.
  bool ok = hex.size() >= 6 && hex.size() != 7;
  for (size_t c = 0; ok && c < channels; ++c) {
    bytes[c] = byteAt(c * 2);
    ok = bytes[c] >= 0;
  }
  if (!ok) {
    engine::Log::Error("HexToColor: not a colour: \"" + std::string(hex) + "\"");
    return glm::vec4(1.f);
  }
  return glm::vec4(static_cast<float>(bytes[0]) / 255.f, static_cast<float>(bytes[1]) / 255.f,
                   static_cast<float>(bytes[2]) / 255.f, static_cast<float>(bytes[3]) / 255.f);
}

}  // namespace lapyard
