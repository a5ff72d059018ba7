// The analytics door: list events, property events (one design event per property, in the
// order given), bare events, the attribution event, and property events dropped while the
// analytics layer is down.
#include "services/SDKBundle.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace lapyard {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(SDKBundle, EachFormReachesTheServicesAsItsDesignEvents) {
  const std::string world = "3";
  // The shape of the second argument picks the form: plain values make a list event, key and value
  // pairs a property event, and no argument a bare one. Numbers are stored as text, so 7 becomes
  // "7".
  SDKBundle::TrackCustomEvent("level", {7});
  SDKBundle::TrackCustomEvent("bottom", {{"type", "Speed"}, {"Levelkey", 12}, {"CountryID", world}});
  SDKBundle::TrackCustomEvent("sign_day_3");
  SDKBundle::LevelTotalEvent();
  const auto& e = SDKBundle::Events();
  // The count includes everything recorded so far, so the test needs an empty event list at its
  // start.
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].form, AnalyticsEvent::Form::List);
  EXPECT_EQ(e[0].values, (std::vector<std::string>{"7"}));
  EXPECT_EQ(e[0].DesignIds(), (std::vector<std::string>{"level:7"}));
  // One call is kept as one event, and its three properties fan out into three ids only in
  // DesignIds.
  EXPECT_EQ(e[1].DesignIds(),
            (std::vector<std::string>{"bottom:type:Speed", "bottom:Levelkey:12", "bottom:CountryID:3"}));
  EXPECT_EQ(e[1].properties[1], (std::pair<std::string, std::string>{"Levelkey", "12"}));
  EXPECT_EQ(e[2].DesignIds(), (std::vector<std::string>{"sign_day_3"}));
  EXPECT_EQ(e[3].form, AnalyticsEvent::Form::Attribution);
  EXPECT_EQ(e[3].name, "level_Total_Count");
  EXPECT_TRUE(e[3].DesignIds().empty());
}

TEST(SDKBundle, AListOfMoreThanFourValuesIsLoggedAndSentAllTheSame) {
  LogCapture log;
  SDKBundle::TrackCustomEvent("many", {"a", "b", "c", "d"});
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Four values is the last size without an error. The fifth adds a log line but is neither cut
  // off nor dropped.
  SDKBundle::TrackCustomEvent("many", {"a", "b", "c", "d", "e"});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "More than  4 events count, please use other methods!"));
  ASSERT_EQ(SDKBundle::Events().size(), 2u);
  EXPECT_EQ(SDKBundle::Events()[1].DesignIds(), (std::vector<std::string>{"many:a:b:c:d:e"}));
}

TEST(SDKBundle, PropertyEventsAreDroppedWhileTheLayerIsDown) {
  SDKBundle::SetInitialised(false);
  SDKBundle::TrackCustomEvent("bottom", {{"type", "Speed"}});
  SDKBundle::TrackCustomEvent("super_manager_cost");
  SDKBundle::TrackCustomEvent("level", {1});  // the list form is not held back
  ASSERT_EQ(SDKBundle::Events().size(), 1u);
  EXPECT_EQ(SDKBundle::Events()[0].name, "level");
  // This also puts back shared static state, so later tests do not run with the layer down.
  SDKBundle::SetInitialised(true);
  SDKBundle::TrackCustomEvent("super_manager_cost");
  // Two events, not four: the two dropped earlier are lost and are not sent once the layer is
  // back.
  EXPECT_EQ(SDKBundle::Events().size(), 2u);
}

TEST(SDKBundle, OnlyTheNewestEventsAreKept) {
  for (size_t i = 0; i < SDKBundle::kKeptEvents + 10; ++i) SDKBundle::TrackCustomEvent("n", {static_cast<int64_t>(i)});
  ASSERT_EQ(SDKBundle::Events().size(), SDKBundle::kKeptEvents);
  // Ten events more than the limit push out values 0 to 9, so the oldest one left carries "10".
  EXPECT_EQ(SDKBundle::Events().front().values[0], "10");
}

}  // namespace
}  // namespace lapyard
