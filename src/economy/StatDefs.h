#pragma once
// The five upgradable statistics of a world, as one table of definitions: three on the
// bottom panel (Speed, Price, Car) and two of the waiting area (Customers, Queue). A
// statistic's record (BottomDataInfo) reads everything that tells one from another here.

#include <cstdint>
#include <span>
#include <string_view>

namespace lapyard {

enum class DataType : int32_t { Speed = 0, Price = 1, Car = 2 };
enum class WaitType : int32_t { Customer = 0, Capacity = 1, Queue = 2 };

std::string_view DataTypeName(DataType type);

enum class StatKind : int32_t { Speed, Price, Car, Customers, Queue };

struct StatDef {
  StatKind kind;
  // The bottom panel's statistics carry a DataType, the waiting area's a WaitType; each
  // group has its own change message and the bottom one its analytics event.
  bool waiting;
  DataType dataType;
  WaitType waitType;
  std::string_view strDes;       // caption and icon name part ("icon_Speed")
  std::string_view desLogName;   // the analytics "type"
  std::string_view saveKey;      // followed by the world index
  std::string_view eventLogName;
  double defaultCost;
  float defaultAttribute;
  float addAttribute;
  int maxLevel;
  // Level n costs (n + costLevelOffset)^3: a waiting-area level starts at eight times its base.
  int costLevelOffset;
  // The shown value: "x" and the level + 1, or "x" and the attribute, after the language
  // text of descKey when there is one.
  bool showsAttribute;
  std::string_view descKey;
};

std::span<const StatDef> StatDefs();
const StatDef& StatDefOf(StatKind kind);

}  // namespace lapyard
