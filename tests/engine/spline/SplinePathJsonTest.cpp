// Paths read from and written to JSON, and the faults a content file can have.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/spline/SplinePathJson.h"

using engine::AnchorPair;
using engine::LogCapture;
using engine::LogLevel;
using engine::SplinePath;
using nlohmann::json;

TEST(SplinePathJson, WritesAndReadsBackThePointsTheClosedFlagAndTheAnchorData) {
  // A closed path takes three points per anchor, so six points make two anchors. The two pairs
  // match that count, and nothing has to be trimmed or filled in.
  SplinePath path({{0, 0, 0}, {1, 0, 2}, {3, 0, 4.5f}, {5, 0, 6}, {7, 0, 8}, {9, 0, 10}}, true, {{1, 0}, {101, 0}});
  json j = engine::SplinePathToJson(path);
  LogCapture log;
  // Going through dump and parse tests the text form as well, not just the json object in memory.
  SplinePath back = engine::SplinePathFromJson(json::parse(j.dump()), "round trip");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(back.closed());
  // Exact comparison works because a float widens to double without loss and dump writes enough
  // digits to read the same number back.
  EXPECT_EQ(back.points(), path.points());
  EXPECT_EQ(back.anchorData(), path.anchorData());
  EXPECT_FLOAT_EQ(back.Length(), path.Length());
}

// Faults fall into two groups. Without usable points the result is an empty open path; a bad flag,
// bad anchor data or a surplus point costs only that part, and the other points stay.
TEST(SplinePathJson, FaultsLogOneLineAndGiveASafePath) {
  struct Case {
    const char* text;
    int points;                     // what is kept
    bool closed;                    //
    std::vector<AnchorPair> data;   // the anchor data read
    const char* logged;             // part of the one error line
  };
  // In the closed case with four points, three make one whole segment and the fourth is dropped,
  // leaving one anchor and one pair. A malformed pair reads as {0, 0} while the pair after it
  // keeps its place. 1e300 is valid JSON but beyond the range of a float, so the whole path is
  // refused.
  const Case cases[] = {
      {R"([1, 2, 3])", 0, false, {}, "expected an object"},
      {R"({"closed": true})", 0, false, {}, "\"points\" is missing"},
      {R"({"points": {"x": 1}})", 0, false, {}, "\"points\" is missing or not a list"},
      {R"({"points": [[0, 0, 0], [1, 0], [2, 0, 0], [3, 0, 0]]})", 0, false, {}, "point 1 is not [x, y, z]"},
      {R"({"points": [[0, 0, 0], [1, 0, "2"], [2, 0, 0], [3, 0, 0]]})", 0, false, {}, "point 1 is not"},
      {R"({"closed": "yes", "points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]})", 4, false, {{0, 0}, {0, 0}},
       "\"closed\" is not true or false"},
      {R"({"points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]], "drifts": 5})", 4, false, {{0, 0}, {0, 0}},
       "\"drifts\" is not a list"},
      {R"({"points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]], "drifts": [[1], [101, 0]]})", 4, false,
       {{0, 0}, {101, 0}}, "anchor data 0 is not [kind, value]"},
      {R"({"closed": true, "points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]})", 3, true, {{0, 0}},
       "do not make whole segments"},
      {R"({"points": [[0, 0, 0], [1, 0, 0], [1e300, 0, 0], [3, 0, 0]]})", 0, false, {}, "not a finite number"},
  };
  for (const Case& c : cases) {
    // A new capture for each case starts the count at zero, which the check for exactly one error
    // depends on.
    LogCapture log;
    SplinePath path = engine::SplinePathFromJson(json::parse(c.text), "test");
    EXPECT_EQ(path.PointCount(), c.points) << c.text;
    EXPECT_EQ(path.closed(), c.closed) << c.text;
    // Anchor data has one pair per anchor even when "drifts" is absent or unusable, so four open
    // points give two zero pairs.
    EXPECT_EQ(path.anchorData(), c.data) << c.text;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.text;
  }
}

class SplinePathFile : public ::testing::Test {
 protected:
  // Both the good and the bad file names below are looked up under this root.
  void SetUp() override { engine::Resources::SetRoot(std::string(LAPYARD_TEST_DIR) + "/engine/spline/fixtures"); }
  void TearDown() override { engine::Resources::SetRoot({}); }
};

TEST_F(SplinePathFile, LoadsThePathAtAPlaceInAFileAndRefusesBadPlaces) {
  LogCapture log;
  // The second argument is a JSON pointer with indices from zero: the first road, then the second
  // entry of its lap list.
  SplinePath lap = engine::LoadSplinePath("paths/sample", "/roads/0/lap/1");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(lap.closed());
  EXPECT_EQ(lap.AnchorCount(), 4);
  EXPECT_EQ(lap.AnchorData(1), (AnchorPair{101, 0}));

  struct Case {
    const char* file;
    const char* pointer;
    const char* logged;
  };
  // The places fail in different ways: an index past the end, a word where a list needs a number,
  // a pointer without its leading slash, and a place that exists but holds no object. A name that
  // climbs out of the root gets the same message as a file that does not exist.
  const Case bad[] = {
      {"paths/sample", "/roads/3/lap/0", "nothing at that place"},
      {"paths/sample", "/roads/zero", "nothing at that place"},
      {"paths/sample", "roads/0", "not a place in the file"},
      {"paths/sample", "/world", "expected an object"},
      {"paths/missing", "/roads/0/lap/0", "the file is missing"},
      {"../secret", "", "the file is missing"},
  };
  for (const Case& c : bad) {
    // One capture serves the whole loop, so without this an earlier case's message could satisfy a
    // later check.
    log.Clear();
    SplinePath path = engine::LoadSplinePath(c.file, c.pointer);
    // Each failure returns an empty path rather than throwing, so a caller can test empty() and
    // carry on.
    EXPECT_TRUE(path.empty()) << c.file << " " << c.pointer;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.file << " " << c.pointer;
  }
}
