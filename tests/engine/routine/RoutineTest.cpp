/*
 * Drives small coroutines by hand through a Routines object and checks in which frame each one
 * resumes. Start runs a body up to its first wait, and each Advance stands for the end of a frame,
 * taking scaled time first and unscaled time second. The Advance that closes the starting frame
 * resumes nothing, so most counts below are one higher than the wait alone suggests. The
 * coroutines report through references to the test's locals, which must stay alive for as long as
 * a routine can still be resumed.
 */
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::Routines;
using engine::WaitRoutine;
using engine::WaitSeconds;

constexpr float kStep = 1.0f / 60.0f;

Routine Steps(std::vector<std::string>& log) {
  log.push_back("start");
  co_await NextFrame{};
  log.push_back("frame1");
  co_await NextFrame{};
  log.push_back("frame2");
}

TEST(Routine, RunsAtOnceUpToItsFirstWaitThenOneStepPerFrame) {
  Routines r;
  std::vector<std::string> log;
  // The handle arrives after the first part of the body has already run.
  RoutineHandle h = r.Start(Steps(log));
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  EXPECT_TRUE(r.IsRunning(h));
  r.Advance(kStep, kStep);  // the end of the frame it started in
  EXPECT_EQ(log.back(), "start");
  r.Advance(kStep, kStep);
  EXPECT_EQ(log.back(), "frame1");
  r.Advance(kStep, kStep);
  EXPECT_EQ(log.back(), "frame2");
  // The last step and the end fall in the same Advance; no extra frame is needed to retire the
  // routine.
  EXPECT_FALSE(r.IsRunning(h));
  EXPECT_EQ(r.RunningCount(), 0u);
}

Routine Wait(float seconds, bool unscaled, int& done) {
  co_await WaitSeconds{seconds, unscaled};
  // A count rather than a flag, so resuming twice would show.
  ++done;
}

TEST(Routine, WaitSecondsCountsScaledOrUnscaledTime) {
  struct Case {
    float seconds;
    bool unscaled;
    float dt, udt;
    int framesBefore;  // frames that pass without it resuming, the frame it started in first
  };
  // The 0.3 s wait needs 18 steps of 1/60 s. The starting frame does not count, so after 18 calls
  // 17 steps have passed, and the 19th call resumes it. With doubled time 9 steps are enough, and
  // the 10th call does.
  const Case cases[] = {
      {0.3f, false, kStep, kStep, 18},      // 18 fixed steps after its own frame are 0.3 s
      {0.3f, false, kStep * 2, kStep, 9},   // double time scale halves the wait
      {0.3f, true, kStep * 2, kStep, 18},   // unscaled ignores the time scale
      {0.3f, false, 0.0f, kStep, 1000},     // paused game time never ends a scaled wait
      {0.0f, false, kStep, kStep, 1},       // zero waits until the next frame
  };
  for (const Case& c : cases) {
    Routines r;
    int done = 0;
    r.Start(Wait(c.seconds, c.unscaled, done));
    for (int i = 0; i < c.framesBefore; ++i) r.Advance(c.dt, c.udt);
    EXPECT_EQ(done, 0) << c.seconds << " " << c.unscaled << " " << c.dt;
    // The row with 1000 frames stands for a wait that does not end, so it has no resuming frame to
    // check.
    if (c.framesBefore < 1000) {
      r.Advance(c.dt, c.udt);
      EXPECT_EQ(done, 1) << c.seconds << " " << c.unscaled << " " << c.dt;
    }
  }
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await NextFrame{};
  co_await NextFrame{};
  log.push_back("child end");
}

Routine ChildAtOnce(std::vector<std::string>& log) {
  // There is no wait in this body; the co_return below is what makes it a coroutine at all.
  log.push_back("instant child");
  co_return;
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  co_await ChildAtOnce(log);
  log.push_back("after instant child");
  co_await Child(log);
  log.push_back("parent after child");
}

TEST(Routine, AwaitingAChildStartsItAndGoesOnInTheFrameItEnds) {
  Routines r;
  std::vector<std::string> log;
  RoutineHandle h = r.Start(Parent(log));
  // The instant child finishes inside Start, so the parent reaches its second child without
  // spending a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "instant child", "after instant child", "child start"}));
  r.Advance(kStep, kStep);
  r.Advance(kStep, kStep);
  EXPECT_EQ(log.back(), "child start");
  // The first call closed the starting frame and the second passed the child's first wait. This
  // third one ends the child and resumes the parent within the same call.
  r.Advance(kStep, kStep);
  EXPECT_EQ(log.back(), "parent after child");
  EXPECT_FALSE(r.IsRunning(h));
}

// Has no end of its own, so it leaves the scheduler just by being stopped.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

Routine Waiter(RoutineHandle other, bool& woke) {
  co_await WaitRoutine{other};
  woke = true;
}

TEST(Routine, StopByHandleNameAndOwnerEndsItAndWakesItsWaiters) {
  Routines r;
  int a = 0, b = 0, c = 0;
  int owner = 0;
  RoutineHandle ha = r.Start(Forever(a), "a");
  r.Start(Forever(b), "b");
  // No name here; the owner is a plain address used for identity, so any object will do.
  r.Start(Forever(c), {}, &owner);
  bool woke = false;
  r.Start(Waiter(ha, woke));
  r.Advance(kStep, kStep);
  r.Advance(kStep, kStep);
  // One tick came from Start and one from the second Advance.
  EXPECT_EQ(a, 2);
  r.Stop(ha);
  // Waiters wake inside Stop itself, not at the next Advance. This one then runs to its end, which
  // is why the count below reaches zero.
  EXPECT_TRUE(woke);
  r.StopByName("b");
  r.StopByOwner(&owner);
  r.Advance(kStep, kStep);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(r.RunningCount(), 0u);
  r.Stop(ha);  // stopping twice, or a finished routine, is harmless
}

// The handle is taken by reference because it is assigned after Start returns. The first wait
// guarantees that it is filled in by the time the body uses it.
Routine StopsItself(Routines& r, RoutineHandle& self, int& after) {
  co_await NextFrame{};
  // Stop returns to the body that called it, so the routine's frame has to survive until the next
  // wait. The second increment is not reached.
  r.Stop(self);
  ++after;  // the current step still completes
  co_await NextFrame{};
  ++after;
}

TEST(Routine, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Routines r;
  RoutineHandle self;
  int after = 0;
  self = r.Start(StopsItself(r, self, after));
  r.Advance(kStep, kStep);
  r.Advance(kStep, kStep);
  // One call more than the stop needs, to show that nothing resumes afterwards.
  r.Advance(kStep, kStep);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(r.IsRunning(self));
}

Routine Throws() {
  // Waiting first makes the exception surface inside Advance rather than Start.
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

TEST(Routine, AFailingRoutineIsLoggedAndEnds) {
  Routines r;
  engine::LogCapture capture;
  RoutineHandle h = r.Start(Throws());
  r.Advance(kStep, kStep);
  // The throw happens in this call and must not escape it, or the test itself would fail here.
  r.Advance(kStep, kStep);
  EXPECT_FALSE(r.IsRunning(h));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
}

}  // namespace
