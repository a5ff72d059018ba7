#pragma once
// Timed routines on C++20 coroutines. A routine is a function returning engine::Routine
// that may wait for the next frame, for some seconds, or for another routine:
//
//   engine::Routine Blink() {
//     co_await engine::WaitSeconds{0.3f};
//     co_await engine::NextFrame{};
//     co_await OtherRoutine();           // starts it and waits until it has finished
//   }
//
// Started routines run at once, synchronously, up to their first wait; callers rely on
// that (a first car leaves in the same frame as its wave starts).

#include <coroutine>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RoutineHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routines;

class Routine {
 public:
  struct promise_type {
    enum class Wait { None, Frame, Seconds, Routine };
    Wait wait = Wait::None;
    uint64_t waitFrame = 0;   // the frame in which the wait began
    double remaining = 0;     // seconds left, for Wait::Seconds
    bool unscaled = false;
    RoutineHandle waitFor;    // for Wait::Routine
    Routines* runner = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : h_(other.h_) { other.h_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine starts it on the same runner and waits until it has finished.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  friend class Routines;
  explicit Routine(Handle h) : h_(h) {}
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  Handle h_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Wait until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Wait some seconds of game time (scaled), or of real time when unscaled is set.
struct WaitSeconds {
  float seconds;
  bool unscaled = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Wait until the routine behind the handle has finished or was stopped.
struct WaitRoutine {
  RoutineHandle handle;
  bool await_ready() const noexcept { return !handle; }
  bool await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

class Routines {
 public:
  Routines();
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  // The runner the game loop advances once per frame.
  static Routines& Main();

  // Start a routine: it runs at once up to its first wait. The handle stays valid (and
  // IsRunning false) after it has finished. `owner` groups routines for StopByOwner.
  RoutineHandle Start(Routine routine, std::string_view name = {}, const void* owner = nullptr);
  bool IsRunning(RoutineHandle handle) const;
  void Stop(RoutineHandle handle);
  void StopByName(std::string_view name);
  void StopByOwner(const void* owner);
  void StopAll();
  size_t RunningCount() const;

  // Advance every routine whose wait is over. Called once per frame, after the components'
  // updates, with the frame's scaled and unscaled deltas.
  void Advance(float dt, float unscaledDt);

  uint64_t Frame() const { return frame_; }

 private:
  struct Slot {
    Routine::Handle h;
    uint32_t id = 0;
    std::string name;
    const void* owner = nullptr;
    bool dead = false;
    bool stopRequested = false;
  };

  Slot* Find(uint32_t id);
  const Slot* Find(uint32_t id) const;
  // Resume one routine; returns when it waits again or has finished.
  void Resume(uint32_t id);
  void Finish(uint32_t id);
  void WakeWaitersOf(uint32_t id);
  void Compact();

  std::vector<Slot> slots_;
  std::vector<uint32_t> finished_;  // scratch for waking waiters, reused
  uint64_t frame_ = 0;
  uint32_t nextId_ = 1;
  uint32_t running_ = 0;  // id of the routine currently executing, 0 when none
  int advancing_ = 0;
};

}  // namespace engine
