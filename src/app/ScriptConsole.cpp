/*
 * Runs a script against the game: each line is split into words, executed and answered with one
 * line of text until the input ends or an answer carries a code other than kExitOk. Commands that
 * need game time push input into the headless backend and then run frames through Step, while the
 * rest read or change the managers directly. Step also moves the manual clock, whose reading is
 * base_ plus the elapsed frame time. The order is start-up, script lines, quit, summary; the exit
 * code is settled last, because a failed save can still change it.
 */
#include "app/ScriptConsole.h"

#include <cmath>
#include <optional>
#include <istream>
#include <ostream>

#include "app/Game.h"
#include "app/ScriptCommands.h"
#include "app/ScriptOrder.h"
#include "app/ScriptUi.h"
#include "app/ScriptValues.h"
#include "app/ScriptWords.h"
#include "app/Summary.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "game/Launch.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTime.h"

namespace lapyard {

// A forward declaration is enough, since OnAddEarn just asks whether the pointer is null and does
// not look inside the car.
class CarInfo;

namespace script {
namespace {

// The start-up loads the tables over a few frames; a game that needs more has hung.
constexpr int kStartUpFrames = 600;
// 9999-12-31T23:59:59.999999Z: the clock stays inside the years a date text can show.
constexpr int64_t kLastMicros = 253402300799999999;

// Holds references to the target and the output, so both must outlive it. It cannot be copied
// because the bus keeps the address given at registration, and a copy would be unregistered
// without ever having been registered.
class Console {
 public:
  Console(const ScriptTarget& target, std::ostream& out) : t_(target), out_(out) {
    // Taking off the time already elapsed keeps the first SyncClock from making the clock jump:
    // with the clock at 1000 s and 2 s of frames behind it, base_ is 998 s, and 998 + 2 gives 1000
    // again.
    base_ = t_.clock.UtcMicros() - ElapsedMicros();
    Send::RegisterMsg(SendType::AddEarn, BroadcastCallBack::Function<&Console::OnAddEarn>(this));
  }
  // The bus was handed this pointer; without this step a later AddEarn would call into a destroyed
  // console.
  ~Console() { Send::UnregisterReceiver(this); }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  int Run(std::istream& in) {
    int code = kExitOk;
    // StartUp also gives false when the game ends its own loop. No script line is read then, but
    // the summary below is still printed.
    if (!StartUp()) {
      out_ << "the game did not finish starting within " << NumberText(static_cast<double>(kStartUpFrames))
           << " frames\n";
      code = 1;
    } else {
      code = RunLines(in);
    }
    // quit_ may be set already, by the quit command or by a frame that ended the game. A second
    // Quit would run a frame on a game that has stopped.
    if (!quit_) {
      Quit();
      if (const auto fault = LocalSave::SaveFailure()) out_ << "the quit did not save: " << FaultWords(*fault) << "\n";
    }
    out_ << HeadlessSummary(std::nullopt) << std::flush;
    // A failed save replaces just a good result: a script that ended with 1 or 2 keeps that code,
    // as it names the earlier fault.
    if (code == kExitOk && LocalSave::SaveFailure()) code = kExitNotSaved;
    return code;
  }

 private:
  // Answers are flushed one by one, so a reader on a pipe sees each before the next command runs.
  // Returns the code of the first answer that is not kExitOk, and leaves the lines after it
  // unread.
  int RunLines(std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      const SplitLine split = SplitWords(line);
      Outcome o;
      if (split.unclosedQuote) {
        o = Bad("a quote is not closed");
      } else if (split.words.empty()) {
        continue;
      } else {
        o = Execute(split.words);
      }
      if (o.code != kExitOk) {
        out_ << "line " << NumberText(static_cast<double>(number)) << ": " << o.text << "\n" << std::flush;
        return o.code;
      }
      out_ << o.text << "\n" << std::flush;
    }
    return kExitOk;
  }

  // Needs at least one word, which RunLines ensures by skipping empty lines. Once quit_ is set,
  // the commands that run frames or change state are refused here, so the handlers need no check
  // of their own.
  Outcome Execute(const Words& w) {
    const std::string& c = w[0];
    if (quit_ && c != "get" && c != "expect") return Bad("the game has quit; only get and expect can follow quit");
    if (c == "advance") return Advance(w);
    if (c == "frames") return Frames(w);
    if (c == "press") return Pointer(w, engine::PointerEvent::Kind::Down);
    if (c == "drag") return Pointer(w, engine::PointerEvent::Kind::Move);
    if (c == "release") return Pointer(w, engine::PointerEvent::Kind::Up);
    if (c == "tap") return Tap(w);
    if (c == "post") return Post(w);
    if (c == "get") return Get(w);
    if (c == "set") return Set(w);
    if (c == "upgrade") return Upgrade(w);
    if (c == "unlock") return Unlock(w);
    if (c == "choose") return Choose(w);
    if (c == "order") return Order(w);
    if (c == "skin") return Skin(w);
    if (c == "refit") return RefitCommand(w);
    if (c == "collect") return Collect(w);
    if (c == "spin") return Spin(w);
    if (c == "sign") return Sign(w);
    if (c == "saboteur") return SaboteurCommand(w);
    if (c == "buy") return Buy(w);
    if (c == "ads") return Ads(w);
    if (c == "store") return StoreCommand(w);
    if (c == "restore") return RestoreCommand(w);
    if (c == "clock") return ClockCommand(w);
    if (c == "focus") return Focus(w);
    if (c == "pause") return Event(w, engine::AppEvent::Pause);
    if (c == "resume") return Event(w, engine::AppEvent::Resume);
    if (c == "quit") return QuitCommand(w);
    if (c == "expect") return Expect(w);
    return Bad("unknown command '" + c + "'");
  }

  // Frames ------------------------------------------------------------------------------

  static std::string FaultWords(engine::StoreFault fault) { return std::string(engine::StoreFaultText(fault)); }

  // Rounds the total time, not each frame's share, so rounding errors do not add up over a long
  // run.
  static int64_t ElapsedMicros() { return std::llround(engine::Time().unscaledTime * 1e6); }

  // The wall clock moves with the frames, as it does while a player plays.
  void SyncClock() { t_.clock.SetUtcMicros(base_ + ElapsedMicros()); }

  // The clock is moved after the frame, so code inside a frame reads the time as it stood at the
  // end of the previous one. quit_ is set here and not cleared again.
  bool Step() {
    const bool running = t_.game.Frame();
    SyncClock();
    if (!running) quit_ = true;
    return running;
  }

  // A game that has started already runs no frame here. The last check after the loop lets a game
  // that starts in the final permitted frame still count as started.
  bool StartUp() {
    for (int i = 0; i < kStartUpFrames && !t_.game.launch().started(); ++i) {
      if (!Step()) return false;
    }
    return t_.game.launch().started();
  }

  // The time printed is Time().time, whereas Advance measures by unscaledTime, so the two need not
  // grow by the same amount.
  std::string Ran(const Words& w, uint64_t frames) const {
    return Echo(w) + ": " + NumberText(static_cast<double>(frames)) + (frames == 1 ? " frame" : " frames") +
           ", time " + NumberText(engine::Time().time);
  }

  Outcome Advance(const Words& w) {
    if (w.size() != 2) return Usage("advance SECONDS");
    const auto s = ParseNumber(w[1]);
    if (!s || *s <= 0) return Bad("advance needs a number of seconds greater than 0, not '" + w[1] + "'");
    // Frame time, not scaled time: a time scale of 0 must not hold the script for ever.
    // The slack keeps N fixed steps from falling one short through rounding.
    const double end = engine::Time().unscaledTime + *s;
    // A part of a step costs a whole frame: with steps of 0.02 s, advance 0.05 runs 3 frames. A
    // frame in which the game ends is not counted, because the count goes up after Step succeeds.
    uint64_t frames = 0;
    while (engine::Time().unscaledTime + 1e-9 < end && Step()) ++frames;
    return Done(Ran(w, frames));
  }

  Outcome Frames(const Words& w) {
    if (w.size() != 2) return Usage("frames N");
    const auto n = ParseWhole(w[1]);
    if (!n || *n < 1) return Bad("frames needs a whole number from 1 up, not '" + w[1] + "'");
    uint64_t frames = 0;
    while (frames < static_cast<uint64_t>(*n) && Step()) ++frames;
    return Done(Ran(w, frames));
  }

  // One frame delivers what was pushed to the backend, as the platform's events arrive.
  Outcome Deliver(const Words& w) {
    // Gives 0 frames when the game ended during this one, the same way Advance and Frames count.
    const uint64_t frames = Step() ? 1 : 0;
    return Done(Ran(w, frames));
  }

  // X and Y are in display pixels, both edges included. The order of press, drag and release is
  // not checked: a drag without a press before it is pushed as it stands.
  Outcome Pointer(const Words& w, engine::PointerEvent::Kind kind) {
    if (w.size() != 3) return Usage(w[0] + " X Y");
    const engine::DisplayInfo screen = t_.backend.Display();
    const auto x = ParseNumber(w[1]);
    const auto y = ParseNumber(w[2]);
    if (!x || !y || *x < 0 || *y < 0 || *x > screen.width || *y > screen.height) {
      return Bad(w[0] + " needs X from 0 to " + NumberText(static_cast<double>(screen.width)) + " and Y from 0 to " +
                 NumberText(static_cast<double>(screen.height)) + ", not '" + w[1] + " " + w[2] + "'");
    }
    // Tested before the push, so a refused command leaves no event waiting in the backend for a
    // later frame.
    if (!t_.game.runtime().onPointer) return Unavailable("pointer input (nothing in the game hears the pointer yet)");
    engine::PointerEvent e{kind};
    e.x = static_cast<float>(*x);
    e.y = static_cast<float>(*y);
    t_.backend.Push(e);
    return Deliver(w);
  }

  // A press and a release at the element's centre, each with its frame, through the same
  // routing as a finger: what covers the element would take the tap, so that fails here.
  Outcome Tap(const Words& w) {
    if (w.size() != 2) return Usage("tap PATH");
    const UiElement e = FindUi(t_.game.ui(), w[1]);
    // This comes before the object test, because an element in a closed window can come back
    // without an object, and the closed window is the more useful reason.
    if (!e.closedWindow.empty()) return Bad("cannot tap " + w[1] + ": the window " + e.closedWindow + " is closed");
    if (!e.object) return Bad("cannot tap " + e.error);
    if (!e.shown) return Bad("cannot tap " + w[1] + ": it is hidden");
    if (!e.cover.empty()) return Bad("cannot tap " + w[1] + ": a tap at its centre reaches " + e.cover + " instead");
    if (!t_.game.runtime().onPointer) return Unavailable("pointer input (nothing in the game hears the pointer yet)");
    // The centre is in canvas units, while pointer events are measured from the display's corner,
    // hence the conversion and the added origin. It is worked out once, so the release lands where
    // the press did even if the press moves the element.
    const glm::vec2 px = t_.game.ui().CanvasToScreen(e.centre) + t_.game.areaOrigin();
    uint64_t frames = 0;
    for (const auto kind : {engine::PointerEvent::Kind::Down, engine::PointerEvent::Kind::Up}) {
      engine::PointerEvent p{kind};
      p.x = px.x;
      p.y = px.y;
      t_.backend.Push(p);
      // When the game ends on the press, the release is not sent, since no frame would deliver it.
      if (!Step()) break;
      ++frames;
    }
    return Done(Ran(w, frames));
  }

  Outcome Event(const Words& w, engine::AppEvent e) {
    if (w.size() != 1) return Usage(w[0]);
    t_.backend.Push(e);
    return Deliver(w);
  }

  Outcome Focus(const Words& w) {
    if (w.size() != 2 || (w[1] != "lost" && w[1] != "gained")) return Usage("focus lost | focus gained");
    t_.backend.Push(w[1] == "lost" ? engine::AppEvent::FocusLost : engine::AppEvent::FocusGained);
    return Deliver(w);
  }

  // Quits as a closed window does: the quit's frame saves and flushes, and ends the loop.
  void Quit() {
    t_.backend.Push(engine::AppEvent::Quit);
    Step();
    // Set whatever Step returned, so that no later command runs another frame.
    quit_ = true;
  }

  // A failed save is still a Done answer, so get and expect lines after it can run; Run turns the
  // final code into kExitNotSaved.
  Outcome QuitCommand(const Words& w) {
    if (w.size() != 1) return Usage("quit");
    Quit();
    if (const auto fault = LocalSave::SaveFailure()) return Done("quit: not saved (" + FaultWords(*fault) + ")");
    return Done("quit: saved");
  }

  Outcome ClockCommand(const Words& w) {
    if (w.size() != 3 || (w[1] != "set" && w[1] != "advance")) {
      return Usage("clock set ISO-DATE-TIME | clock advance SECONDS");
    }
    int64_t now = 0;
    if (w[1] == "set") {
      const auto at = ParseUtc(w[2]);
      if (!at || *at < 0) {
        return Bad("clock set needs a UTC date and time from 1970 on, such as 2026-12-24T08:00:00Z, not '" + w[2] + "'");
      }
      now = *at;
    } else {
      const auto s = ParseNumber(w[2]);
      const int64_t current = t_.clock.UtcMicros();
      // The range is tested in floating point before any integer is made from it: a value such as
      // 1e30 seconds is turned down here, where llround and the addition would overflow. Negative
      // seconds are allowed and move the clock back, down to 1970.
      const double target = s ? static_cast<double>(current) + *s * 1e6 : 0;
      if (!s || target < 0 || target > static_cast<double>(kLastMicros)) {
        return Bad("clock advance needs a number of seconds that keeps the clock within the years 1970 to 9999, not '" +
                   w[2] + "'");
      }
      now = current + std::llround(*s * 1e6);
    }
    // Moves the base, not the clock, because the next Step would overwrite a directly set clock.
    // Setting the clock to 1000 s after 5 s of frames gives a base of 995 s, and SyncClock then
    // reads 1000 s. No frame runs.
    base_ = now - ElapsedMicros();
    SyncClock();
    return Done(Echo(w) + ": now " + UtcText(t_.clock.UtcMicros()));
  }

  // Values -------------------------------------------------------------------------------

  // ui PATH and window NAME: the screen as a player reads it.
  std::optional<Outcome> LookUp(const Words& w, size_t at, std::string& label, std::string& value) {
    if (at >= w.size() || (w[at] != "ui" && w[at] != "window")) return std::nullopt;
    if (at + 1 >= w.size()) return Usage(w[0] + (w[at] == "ui" ? " ui PATH" : " window NAME"));
    label = w[at] + " " + w[at + 1];
    if (w[at] == "window") {
      const auto state = WindowState(w[at + 1]);
      if (!state) return Bad("unknown window '" + w[at + 1] + "'");
      value = *state;
      return Outcome{};
    }
    const UiElement e = FindUi(t_.game.ui(), w[at + 1]);
    // A closed window is no fault here, unlike in Tap: the element's state can still be described,
    // so a script may ask about it.
    if (!e.object && e.closedWindow.empty()) return Bad(e.error);
    value = UiLookText(e);
    return Outcome{};
  }

  Outcome Get(const Words& w) {
    std::string label, value;
    if (auto o = LookUp(w, 1, label, value)) {
      if (o->code != kExitOk) return *o;
      if (w.size() != 3) return Usage("get " + w[1] + (w[1] == "ui" ? " PATH" : " NAME"));
      return Done(label + " = " + value);
    }
    const QueryParse p = ParseQuery(w, 1, "get", "");
    if (!p.query) return Bad(p.error);
    // The parser stops after the words it needs; words left over are a usage fault.
    if (p.next != w.size()) return Usage(p.usage);
    const Reading r = Read(*p.query, laps_);
    if (!r.unavailable.empty()) return Unavailable(r.unavailable);
    return Done(p.query->Label() + " = " + r.value.Text());
  }

  // A value that differs gives kExitExpectFailed, while a query or an expected value that cannot
  // be understood gives kExitBadLine, so the exit code tells a failed check from a mistake in the
  // script.
  Outcome Expect(const Words& w) {
    std::string label, value;
    if (auto o = LookUp(w, 1, label, value)) {
      if (o->code != kExitOk) return *o;
      return ExpectLook(w, label, value);
    }
    const QueryParse p = ParseQuery(w, 1, "expect", " VALUE");
    if (!p.query) return Bad(p.error);
    // Exactly one word must follow the query, so an expected value with spaces has to be quoted.
    if (p.next + 1 != w.size()) return Usage(p.usage);
    const Reading r = Read(*p.query, laps_);
    if (!r.unavailable.empty()) return Unavailable(r.unavailable);
    const std::string& expected = w[p.next];
    const Match m = Compare(r.value, expected);
    if (!m.error.empty()) return Bad(m.error);
    const std::string what = p.query->Label() + " " + Quoted(expected);
    if (!m.equal) return {kExitExpectFailed, "expected " + what + ", got " + r.value.Text()};
    return Done("expect " + what + ": ok");
  }

  // window: open | closed. ui: hidden | shown | pressable | "not pressable" | text LABEL.
  Outcome ExpectLook(const Words& w, const std::string& label, const std::string& value) {
    const bool window = w[1] == "window";
    const std::string usage = window ? "expect window NAME open|closed"
                                     : "expect ui PATH hidden|shown|pressable|\"not pressable\" or expect ui PATH text LABEL";
    bool equal = false;
    std::string what;
    if (w.size() == 4) {
      const std::string& want = w[3];
      what = Quoted(want);
      if (window) {
        if (want != "open" && want != "closed") return Usage(usage);
        equal = value == want;
      } else if (want == "hidden") {
        equal = value == "hidden";
      } else if (want == "shown") {
        equal = value != "hidden";
      } else if (want == "pressable" || want == "not pressable") {
        // The quote that closes the label is part of the match. Without it, a value ending in "not
        // pressable" would also pass for pressable.
        equal = value != "hidden" && value.ends_with("\" " + want);
      } else {
        return Usage(usage);
      }
    } else if (!window && w.size() == 5 && w[3] == "text") {
      what = "text " + Quoted(w[4]);
      // The closing quote and the space after it make this a whole-label match: for a label Play,
      // the expected text Pla fails.
      equal = value.starts_with("shown \"" + w[4] + "\" ");
    } else {
      return Usage(usage);
    }
    if (!equal) return {kExitExpectFailed, "expected " + label + " " + what + ", got " + value};
    return Done("expect " + label + " " + what + ": ok");
  }

  // A lap is heard when its car is paid for it.
  static void OnAddEarn(void* self, const MsgArgs& args) {
    // The kind is tested before the pointer is read, as a message can carry another type first.
    // Earnings without a car are not laps and leave the count alone.
    if (args.KindAt(0) == MsgArg::Kind::Pointer && args.Ptr<CarInfo>(0)) ++static_cast<Console*>(self)->laps_;
  }

  const ScriptTarget& t_;
  std::ostream& out_;
  int64_t base_ = 0;  // the clock's reading at frame time 0
  // Counts from the console's construction, so laps during start-up are included; get and expect
  // pass it to Read.
  int64_t laps_ = 0;
  bool quit_ = false;
};

}  // namespace
}  // namespace script

// The console lives on this stack frame, so its bus registration ends before the caller can
// destroy the game.
int RunScript(std::istream& in, std::ostream& out, const ScriptTarget& target) {
  script::Console console(target, out);
  return console.Run(in);
}

}  // namespace lapyard
