/*
 * Keeps one constant table with a row per statistic and answers lookups from it. Callers get a
 * span over the table or a reference into it, never a copy, so what they hold stays valid for the
 * whole run.
 */
#include "economy/StatDefs.h"

namespace lapyard {
namespace {

// The rows are filled by position, so a field moved in StatDef must move in every row. The offset
// sets the first price: at level 0 Customers costs (0 + 2)^3 = 8 times 320, which is 2560.
constexpr StatDef kStats[] = {
    // kind, waiting, DataType, WaitType, caption, log name, save key, event, base cost,
    // attribute at level 0, per level, levels, cost offset, shows attribute, text key
    {StatKind::Speed, false, DataType::Speed, WaitType::Customer, "Speed", "Speed", "BottomSpeedData", "bottom", 110, 1,
     0.05f, 30, 1, false, ""},
    {StatKind::Price, false, DataType::Price, WaitType::Customer, "Earnings", "Profit", "BottomPriceData", "bottom", 120,
     1, 12, 30, 1, false, ""},
    {StatKind::Car, false, DataType::Car, WaitType::Customer, "Cars", "SumCar", "BottomCarData", "bottom", 90, 1, 1, 23,
     1, true, ""},
    {StatKind::Customers, true, DataType::Speed, WaitType::Customer, "Customers", "custom", "WaittingCustomers",
     "station", 320, 10, 1, 20, 2, false, "Frequency"},
    {StatKind::Queue, true, DataType::Speed, WaitType::Queue, "Queue", "line", "WaittingQueue", "station", 280, 4, 1, 20,
     2, true, "More people"},
};

// A row added or removed stops the build here.
static_assert(sizeof kStats / sizeof kStats[0] == 5);

}  // namespace

std::string_view DataTypeName(DataType type) {
  switch (type) {
    case DataType::Speed:
      return "Speed";
    case DataType::Price:
      return "Price";
    case DataType::Car:
      return "Car";
  }
  return "?";
}

std::span<const StatDef> StatDefs() { return kStats; }

const StatDef& StatDefOf(StatKind kind) {
  for (const StatDef& def : kStats) {
    if (def.kind == kind) return def;
  }
  // A reference cannot be empty, so a kind without a row gets the Speed row.
  return kStats[0];
}

}  // namespace lapyard
