#pragma once
// The values a script asks for with `get` and checks with `expect`: what each name reads,
// through the managers' public operations only, and how an expected value is compared.
// A value whose manager is not in the game yet is reported as missing, never made up.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/AdType.h"

namespace lapyard {
class BottomDataInfo;
class RefitInfo;
}

namespace lapyard::script {

// The five upgradable statistics of a world: the station's three and the waiting area's two.
enum class Stat { Speed, Price, Car, Customers, Queue };

std::optional<Stat> StatFromName(std::string_view name);
std::string_view StatName(Stat stat);
// Both kinds share the statistic base; null for a world without the record.
BottomDataInfo* StatRecord(int world, Stat stat);

inline constexpr int kScriptWorldCount = 8;

// The refit of that id (its number in the refit table) in a world; null for none.
RefitInfo* FindRefit(int world, std::string_view id);

// A world index word (0 to 7), or nothing.
std::optional<int> ParseWorld(std::string_view word);
// "<what> needs a world from 0 to 7, not '<word>'".
std::string WorldError(std::string_view what, std::string_view word);

struct Value {
  enum class Kind { Number, Single, Text, Absent };
  Kind kind = Kind::Absent;
  double number = 0;
  std::string text;

  static Value Of(double v) { return {Kind::Number, v, {}}; }
  // A single-precision value (a float preference): compared at its own precision.
  static Value OfSingle(float v) { return {Kind::Single, static_cast<double>(v), {}}; }
  static Value OfText(std::string t) { return {Kind::Text, 0, std::move(t)}; }
  // How `get` prints it, as a script would write it back: a text with blanks in quotes, an
  // absent preference as <absent>.
  std::string Text() const;
};

struct Query {
  std::string name;  // gold, level, pref ...
  int world = 0;
  Stat stat = Stat::Speed;
  std::string key;
  AdType bonus = AdType::Speed;  // the timed bonus of `bonus NAME`
  int skin = 0;                  // the skin of `skin I`
  // The query as a script writes it: "level 0 Speed", "pref Grade".
  std::string Label() const;
};

struct QueryParse {
  std::optional<Query> query;
  std::string error;  // set when query is empty
  std::string usage;  // "get level W STAT", once the name is known
  size_t next = 0;    // the first word after the query
};

// Reads the query that starts at words[first]; `usageTail` is what follows it in a usage
// text (" VALUE" for expect) and `verb` the command ("get", "expect").
QueryParse ParseQuery(const std::vector<std::string>& words, size_t first, std::string_view verb,
                      std::string_view usageTail);

struct Reading {
  Value value;
  std::string unavailable;  // not empty: what is not in the game yet
};

// `lapsHeard`: the laps the console has heard paid since the game started.
Reading Read(const Query& query, int64_t lapsHeard);

struct Match {
  bool equal = false;
  std::string error;  // not empty: the expected word cannot be compared with the value
};

// Numbers compare with a relative tolerance of 1e-9, texts exactly; <absent> matches only
// an absent preference.
Match Compare(const Value& actual, std::string_view expected);

}  // namespace lapyard::script
