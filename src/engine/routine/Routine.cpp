#include "engine/routine/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("a routine failed: ") + e.what());
  } catch (...) {
    Log::Error("a routine failed with an unknown error");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (h_) h_.destroy();
    h_ = other.h_;
    other.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  auto& p = parent.promise();
  Routines* runner = p.runner;
  const RoutineHandle started = runner->Start(std::move(child));
  if (!runner->IsRunning(started)) return false;  // finished at once: go straight on
  p.wait = Routine::promise_type::Wait::Routine;
  p.waitFor = started;
  p.waitFrame = runner->Frame();
  return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::promise_type::Wait::Frame;
  p.waitFrame = p.runner->Frame();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::promise_type::Wait::Seconds;
  p.waitFrame = p.runner->Frame();
  p.remaining = seconds;
  p.unscaled = unscaled;
}

bool WaitRoutine::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  if (!p.runner->IsRunning(handle)) return false;
  p.wait = Routine::promise_type::Wait::Routine;
  p.waitFor = handle;
  p.waitFrame = p.runner->Frame();
  return true;
}

Routines::Routines() {
  slots_.reserve(64);
  finished_.reserve(16);
}

Routines::~Routines() {
  for (Slot& s : slots_) {
    if (s.h) s.h.destroy();
  }
}

Routines& Routines::Main() {
  static Routines* main = new Routines();
  return *main;
}

Routines::Slot* Routines::Find(uint32_t id) {
  for (Slot& s : slots_) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

const Routines::Slot* Routines::Find(uint32_t id) const {
  for (const Slot& s : slots_) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

RoutineHandle Routines::Start(Routine routine, std::string_view name, const void* owner) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  h.promise().runner = this;
  const uint32_t id = nextId_++;
  Slot slot;
  slot.h = h;
  slot.id = id;
  slot.name = std::string(name);
  slot.owner = owner;
  slots_.push_back(std::move(slot));
  Resume(id);
  return RoutineHandle{id};
}

bool Routines::IsRunning(RoutineHandle handle) const {
  const Slot* s = Find(handle.id);
  return s && !s->dead;
}

size_t Routines::RunningCount() const {
  return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.dead; }));
}

void Routines::Resume(uint32_t id) {
  Slot* s = Find(id);
  if (!s || s->dead || !s->h || s->h.done()) return;
  s->h.promise().wait = Routine::promise_type::Wait::None;
  const uint32_t previous = running_;
  running_ = id;
  Routine::Handle h = s->h;
  h.resume();  // may start, stop or finish other routines; `s` may move
  running_ = previous;
  s = Find(id);
  if (s && !s->dead && (s->h.done() || s->stopRequested)) Finish(id);
}

void Routines::Finish(uint32_t id) {
  Slot* s = Find(id);
  if (!s || s->dead) return;
  s->dead = true;
  if (s->h) {
    s->h.destroy();
    s->h = {};
  }
  WakeWaitersOf(id);
}

void Routines::WakeWaitersOf(uint32_t id) {
  // A waiter goes on in the frame its routine ends, like a direct call would.
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.dead || !s.h) continue;
    auto& p = s.h.promise();
    if (p.wait == Routine::promise_type::Wait::Routine && p.waitFor.id == id) Resume(s.id);
  }
}

void Routines::Stop(RoutineHandle handle) {
  Slot* s = Find(handle.id);
  if (!s || s->dead) return;
  // A routine that is executing right now (it stops itself, or a routine it started
  // synchronously stops it) cannot have its frame destroyed under it: it ends at its next wait.
  if (s->h && !s->h.done() && s->h.promise().wait == Routine::promise_type::Wait::None) {
    s->stopRequested = true;
    return;
  }
  Finish(handle.id);
}

void Routines::StopByName(std::string_view name) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].dead && slots_[i].name == name) Stop(RoutineHandle{slots_[i].id});
  }
}

void Routines::StopByOwner(const void* owner) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].dead && slots_[i].owner == owner) Stop(RoutineHandle{slots_[i].id});
  }
}

void Routines::StopAll() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].dead) Stop(RoutineHandle{slots_[i].id});
  }
}

void Routines::Advance(float dt, float unscaledDt) {
  // Waits that began in this frame (before or during this pass) end in a later frame.
  ++advancing_;
  using Wait = Routine::promise_type::Wait;
  // Routines started during this pass already ran to their first wait; they go on next frame.
  const size_t n = slots_.size();
  for (size_t i = 0; i < n; ++i) {
    if (slots_[i].dead || !slots_[i].h) continue;
    const uint32_t id = slots_[i].id;
    auto& p = slots_[i].h.promise();
    bool resume = false;
    switch (p.wait) {
      case Wait::Frame:
        resume = p.waitFrame < frame_;
        break;
      case Wait::Seconds:
        if (p.waitFrame < frame_) {
          p.remaining -= p.unscaled ? unscaledDt : dt;
          // Tolerance for the sum of fixed steps: 18 steps of 1/60 s are 0.3 s.
          resume = p.remaining <= 1e-6;
        }
        break;
      case Wait::Routine:
        resume = !IsRunning(p.waitFor);
        break;
      case Wait::None:
        break;
    }
    if (resume) Resume(id);
  }
  --advancing_;
  if (advancing_ == 0) ++frame_;
  if (advancing_ == 0 && running_ == 0) Compact();
}

void Routines::Compact() {
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.dead; }), slots_.end());
}

}  // namespace engine
