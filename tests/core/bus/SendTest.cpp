/*
 * Exercises the message bus through small receivers that append to one shared list as they run, so
 * a single comparison shows which handlers a post reached and in what order. The tests cover
 * registering and unregistering, changes made to the handler list while a post is running, nested
 * posts and handlers that throw. The later tests check how arguments are read back by type and
 * that each message keeps its number and name. The list outlives a test, so the fixture empties it
 * before each one.
 */
#include "core/bus/Send.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace lapyard {
namespace {

std::vector<std::string> g_calls;

struct Receiver {
  std::string name;
  explicit Receiver(std::string n) : name(std::move(n)) {}
  void OnMsg(const MsgArgs&) { g_calls.push_back(name); }
  void OnOther(const MsgArgs&) { g_calls.push_back(name + ".other"); }
  // Drops its own registration from inside the call, so the bus has to cope with its handler list
  // changing in the middle of a post.
  void UnregisterSelf(const MsgArgs&) {
    g_calls.push_back(name);
    Send::UnregisterMsg<&Receiver::UnregisterSelf>(SendType::GoldChange, this);
  }
};

class SendTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
};

TEST_F(SendTest, RegisteringTwiceCallsOnceAndAFreshHandlerUnregistersTheOriginal) {
  Receiver a("a");
  Send::RegisterMsg<&Receiver::OnMsg>(SendType::GoldChange, &a);
  // Same method on the same object, only built by hand: it equals the handler registered above, so
  // the post below yields one "a", not two.
  Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&Receiver::OnMsg>(&a));
  Send::RegisterMsg<&Receiver::OnOther>(SendType::GoldChange, &a);  // another operation is another handler
  Send::SendMsg(SendType::GoldChange);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a.other"}));

  // Handlers are matched by method and receiver, not by identity, so a newly built one removes the
  // original. OnOther on the same object stays registered.
  Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&Receiver::OnMsg>(&a));
  Send::UnregisterMsg<&Receiver::OnMsg>(SendType::GoldChange, &a);  // not registered: no error
  g_calls.clear();
  Send::SendMsg(SendType::GoldChange);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.other"}));
}

TEST_F(SendTest, HandlersRunInRegistrationOrderAndNothingHappensWithoutThem) {
  Receiver a("a"), b("b"), c("c");
  Send::SendMsg(SendType::WorldChange, 3);  // nobody listens: nothing happens
  // The order b, a, c is deliberately not alphabetical, so a bus that sorted its handlers would
  // fail the comparison.
  for (Receiver* r : {&b, &a, &c}) Send::RegisterMsg<&Receiver::OnMsg>(SendType::WorldChange, r);
  Send::SendMsg(SendType::WorldChange, 3);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "a", "c"}));
  for (Receiver* r : {&b, &a, &c}) Send::UnregisterMsg<&Receiver::OnMsg>(SendType::WorldChange, r);
  g_calls.clear();
  Send::SendMsg(SendType::WorldChange, 3);
  EXPECT_TRUE(g_calls.empty());
}

// Each post works on the handlers it started with: the first yields "a", "b" and the second only
// "b", because a left during the first.
TEST_F(SendTest, AHandlerRemovedDuringAPostIsStillCalledInItButNotInTheNext) {
  Receiver a("a"), b("b");
  Send::RegisterMsg<&Receiver::UnregisterSelf>(SendType::GoldChange, &a);
  Send::RegisterMsg<&Receiver::OnMsg>(SendType::GoldChange, &b);
  Send::SendMsg(SendType::GoldChange);
  Send::SendMsg(SendType::GoldChange);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "b"}));
}

struct Registrar {
  Receiver* late;
  void OnMsg(const MsgArgs&) {
    g_calls.push_back("registrar");
    Send::RegisterMsg<&Receiver::OnMsg>(SendType::GoldChange, late);
  }
};

// The handler added in the first post waits for the second. There the registrar adds it again, but
// the duplicate is ignored, so "late" appears once.
TEST_F(SendTest, AHandlerAddedDuringAPostIsFirstCalledOnTheNextPost) {
  Receiver late("late");
  Registrar r{&late};
  Send::RegisterMsg<&Registrar::OnMsg>(SendType::GoldChange, &r);
  Send::SendMsg(SendType::GoldChange);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"registrar"}));
  Send::SendMsg(SendType::GoldChange);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"registrar", "registrar", "late"}));
}

struct Nester {
  void Outer(const MsgArgs& args) {
    g_calls.push_back("outer " + std::to_string(args.Int(0)));
    Send::SendMsg(SendType::DiamondChange);
  }
  void Inner(const MsgArgs&) { g_calls.push_back("inner"); }
  void OuterLast(const MsgArgs& args) { g_calls.push_back("outer last " + std::to_string(args.Int(0))); }
};

// Posting is synchronous and depth first: "inner" lands between the two WorldChange handlers, and
// the second of them still reads 5 after the nested post, which had arguments of its own.
TEST_F(SendTest, APostFromInsideAHandlerRunsCompletelyFirstAndArgumentsAreShared) {
  Nester n;
  Send::RegisterMsg<&Nester::Outer>(SendType::WorldChange, &n);
  Send::RegisterMsg<&Nester::OuterLast>(SendType::WorldChange, &n);
  Send::RegisterMsg<&Nester::Inner>(SendType::DiamondChange, &n);
  Send::SendMsg(SendType::WorldChange, 5);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"outer 5", "inner", "outer last 5"}));
}

// Holds the address of the test's pointer, so that it can delete the receiver and null the owner's
// variable as well.
struct Destroyer {
  Receiver** victim;
  void OnMsg(const MsgArgs&) {
    // Must come before the delete: afterwards the bus would still hold a pointer to freed memory
    // for the rest of this post.
    Send::UnregisterReceiver(*victim);
    delete *victim;
    *victim = nullptr;
  }
};

// UnregisterReceiver is stricter than UnregisterMsg: it also silences the receiver in the post
// already running, which is what makes deleting it inside a handler possible.
TEST_F(SendTest, AReceiverDestroyedDuringAPostIsNotCalledAfterwards) {
  Receiver* victim = new Receiver("victim");
  Destroyer d{&victim};
  Send::RegisterMsg<&Destroyer::OnMsg>(SendType::GoldChange, &d);
  // Registered after the destroyer, so its turn would come when the object is already gone.
  Send::RegisterMsg<&Receiver::OnMsg>(SendType::GoldChange, victim);
  Send::SendMsg(SendType::GoldChange);  // ASan would report a use after free here
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(Send::HandlerCount(SendType::GoldChange), 1u);
}

struct Thrower {
  void OnMsg(const MsgArgs&) { throw std::runtime_error("broken handler"); }
};

// The exception is caught per handler: it neither reaches the sender nor stops the handlers
// registered later, and its text ends up in the log line.
TEST_F(SendTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  engine::LogCapture log;
  Thrower t;
  Receiver after("after");
  Send::RegisterMsg<&Thrower::OnMsg>(SendType::SaveData, &t);
  Send::RegisterMsg<&Receiver::OnMsg>(SendType::SaveData, &after);
  Send::SendMsg(SendType::SaveData);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"after"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "message SaveData: a handler failed: broken handler"));
}

struct Reader {
  std::vector<std::string> seen;
  // The defaults -1, -2, "none" and true differ from the values sent below, so the recorded text
  // tells a real argument from a fallback.
  void OnMsg(const MsgArgs& a) {
    seen.push_back(std::to_string(a.Double(0, -1)) + "|" + std::to_string(a.Long(1, -2)) + "|" +
                   std::string(a.Str(2, "none")) + "|" + std::to_string(a.Bool(3, true)));
  }
};

TEST_F(SendTest, CheckedAccessorsYieldTheDefaultAndLogOnAMissingOrMistypedArgument) {
  Reader r;
  Send::RegisterMsg<&Reader::OnMsg>(SendType::CheckOffline, &r);
  engine::LogCapture log;
  const std::string text = "12:00:00";
  Send::SendMsg(SendType::CheckOffline, 2.5, int64_t{7}, std::string_view(text), false);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  Send::SendMsg(SendType::CheckOffline);       // empty: all defaults
  // Numbers are not widened: int 1 read as a double gives -1, and int 2 read as a long gives -2.
  // Arguments 2 and 3 are missing, so they fall back too.
  Send::SendMsg(SendType::CheckOffline, 1, 2);  // ints where double and long are wanted
  ASSERT_EQ(r.seen.size(), 3u);
  // std::to_string writes a double with six decimals and a bool as 0 or 1.
  EXPECT_EQ(r.seen[0], "2.500000|7|12:00:00|0");
  EXPECT_EQ(r.seen[1], "-1.000000|-2|none|1");
  EXPECT_EQ(r.seen[2], "-1.000000|-2|none|1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "message CheckOffline: argument 0 is missing (wanted double)"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "message CheckOffline: argument 1 is a int (wanted long)"));
}

struct Record {
  int value = 42;
};
struct OtherRecord {};

// A pointer argument remembers the type it was made from, so asking for another record type gives
// null and an error instead of a wrongly cast pointer.
TEST_F(SendTest, RecordArgumentsAreCheckedByType) {
  Record rec;
  MsgArgs args{&rec};
  ASSERT_NE(args.Ptr<Record>(0), nullptr);
  EXPECT_EQ(args.Ptr<Record>(0)->value, 42);
  engine::LogCapture log;
  EXPECT_EQ(args.Ptr<OtherRecord>(0), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "argument 0 is a record of another type"));
}

TEST(SendType, AllIdentifiersKeepTheirNumbersAndNames) {
  const std::pair<SendType, int> fixed[] = {
      {SendType::TimeUpdate, 1},  {SendType::GoldChange, 5},      {SendType::WorldChange, 14},
      {SendType::AddEarn, 48},    {SendType::SaveLastTime, 63},   {SendType::CheckOffline, 64},
      {SendType::FocusOut, 115},  {SendType::FocusOn, 116},       {SendType::JsonFinish, 145},
      {SendType::SaveData, 186},  {SendType::AddSkinSuccess, 194},
  };
  for (auto [type, number] : fixed) EXPECT_EQ(static_cast<int>(type), number) << SendTypeName(type);
  // Numbers run from 1 without a gap: each one up to kSendTypeCount needs a name, and that name
  // must lead back to the same value, which also rules out two messages sharing a name.
  for (int v = 1; v <= kSendTypeCount; ++v) {
    const auto type = static_cast<SendType>(v);
    ASSERT_FALSE(SendTypeName(type).empty()) << v;
    EXPECT_EQ(SendTypeFromName(SendTypeName(type)), type);
  }
  // One past the highest number in the table above: an unknown value gives an empty name, and an
  // unknown name gives no value.
  EXPECT_TRUE(SendTypeName(static_cast<SendType>(195)).empty());
  EXPECT_FALSE(SendTypeFromName("NoSuchMessage").has_value());
}

}  // namespace
}  // namespace lapyard
