// The recorder's ring: the newest events oldest first, the oldest making room once it is
// full, and a cleared ring that fills again from its first slot.
#include "services/EventRing.h"

#include <gtest/gtest.h>

#include <string>

namespace lapyard {
namespace {

std::string Names(const EventRing& ring) {
  std::string s;
  for (const AnalyticsEvent& e : ring) s += e.name + " ";
  return s;
}

void Push(EventRing& ring, const std::string& name, const std::string& value = "") {
  AnalyticsEvent& e = ring.Push();
  EXPECT_TRUE(e.name.empty() && e.values.empty() && e.properties.empty()) << "a reused slot starts empty";
  e.name = name;
  if (!value.empty()) e.values.push_back(value);
}

TEST(EventRing, KeepsTheNewestOldestFirst) {
  EventRing ring(3);
  EXPECT_TRUE(ring.empty());
  Push(ring, "a", "1");
  Push(ring, "b");
  EXPECT_EQ(Names(ring), "a b ");
  Push(ring, "c");
  Push(ring, "d");
  Push(ring, "e", "5");
  ASSERT_EQ(ring.size(), 3u);
  EXPECT_EQ(Names(ring), "c d e ");
  EXPECT_EQ(ring.front().name, "c");
  EXPECT_EQ(ring.back().values, (std::vector<std::string>{"5"}));
  EXPECT_EQ(ring[1].name, "d");
  ring.clear();
  EXPECT_TRUE(ring.empty());
  EXPECT_EQ(ring.begin(), ring.end());
  Push(ring, "f");
  EXPECT_EQ(Names(ring), "f ");
}

}  // namespace
}  // namespace lapyard
