#pragma once
// Helpers every screen shares: big-number text with the units table's suffixes, compact
// coin text, countdowns, integer powers, weighted and simple chance draws, a quadratic
// curve and colour parsing. Number text never depends on the process locale.
//
//   ToolMgr::ACNum(1500, false, 3)      // "1.5K" with the shipped units
//   ToolMgr::FormatTime(75.9f)          // "01:15"
//   int i = ToolMgr::Probability({1, 3}); if (i < 0) skip;

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/base/Singleton.h"

namespace lapyard {

// How amounts past the plain range are written: scaled by thousands with the units table's
// suffixes ("1.5K"), or as a mantissa and a power of ten ("1.50e3") for players who would
// rather compare exponents than learn the later suffixes.
enum class NumberNotation : int32_t { Suffix = 0, Scientific = 1 };

class ToolMgr : public Singleton<ToolMgr> {
 public:
  // Shown instead of a number that is not finite.
  static constexpr std::string_view kNotANumberText = "--";

  // Amount text: below the threshold (1000 for unitCount 3, else 10^unitCount) the plain
  // number ("#0", or "#0.0" when getFloat); above it, scaled by thousands with one decimal
  // and the unit suffix.
  static std::string ACNum(double num, bool getFloat, int unitCount);
  // Suffix for `Units` groups of a thousand; "" below 1 and from the units table's row
  // count on (so the table's last row is a spare that is never shown).
  static const std::string& GetUnit(int Units);
  // Compact text with fixed suffixes k, m, b, t.
  static std::string AcCoin(int64_t gold);
  // The notation both amount texts above follow (the player's setting).
  static NumberNotation Notation() { return notation_; }
  static void SetNotation(NumberNotation notation) { notation_ = notation; }
  // Mantissa with two decimals and the power of ten: 1500 gives "1.50e3".
  static std::string Scientific(double num);
  // d multiplied p times; 1 for p < 1.
  static double Pow(double d, int p);

  // Index drawn with the given weights; -1 only when no weight is positive (callers skip).
  static int Probability(std::span<const int> list);
  static int Probability(std::initializer_list<int> list) {
    return Probability(std::span<const int>(list.begin(), list.size()));
  }
  static int Probability(const std::vector<int>& list) { return Probability(std::span<const int>(list)); }
  // The index a draw r in [0, sum] picks: the first whose running sum exceeds r; for r at
  // the very top, the last index with a positive weight.
  static int PickWeighted(std::span<const int> list, float r);
  // True with chance `value` (r in [0, 1], true when r <= value).
  static bool Probability(float value);

  // "mm:ss" of whole seconds (hours not shown).
  static std::string FormatTime(float time);
  // `des` under one second, then "mm:ss", "hh:mm", "dd:hh" (time rounded up).
  static std::string FormatTime(float time, std::string_view des);
  // "hh:mm:ss", time rounded up (days not shown).
  static std::string Format3LengthTime(float time);

  // vertexCount points along the quadratic curve, the last one exactly `endPoint`.
  static std::vector<glm::vec3> Bezier(const glm::vec3& startPoint, const glm::vec3& midPoint,
                                       const glm::vec3& endPoint, float vertexCount);
  // The same into `points` (cleared first), whose capacity is kept for the next curve.
  static void Bezier(const glm::vec3& startPoint, const glm::vec3& midPoint, const glm::vec3& endPoint,
                     float vertexCount, std::vector<glm::vec3>& points);
  static glm::vec3 GetPoint(const glm::vec3& startPoint, const glm::vec3& midPoint, const glm::vec3& endPoint,
                            float t);

  // "RRGGBB" or "RRGGBBAA" (no '#') as a colour with channels in [0, 1]; white, with one
  // log line, for text that is not such a colour.
  static glm::vec4 HexToColor(std::string_view hex);

 private:
  friend class Singleton<ToolMgr>;
  ToolMgr() = default;
  static inline NumberNotation notation_ = NumberNotation::Suffix;
};

}  // namespace lapyard
