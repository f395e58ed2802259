// Timed sequences: C++20 coroutines a component starts by name and the world resumes between frames.
//
//   Sequence FundidoTexto::TextAlfaOn() {
//     for (int i = 0; i < 10; ++i) { ... co_await waitSeconds(0.1f); }
//   }
//   startSequence("TextAlfaOn", TextAlfaOn());
//
// A started sequence runs at once up to its first wait. `waitSeconds` counts game time, so at time
// scale 0 it stands still; `nextFrame` resumes in the next frame. Waits resume no earlier than the
// next frame's sequence pass. A sequence ends with its component (removed, or its object hidden).
#pragma once

#include <exception>
#include <utility>

#include "platform/core/Coroutine.h"

namespace asedio {

enum class SequenceWait { None, NextFrame, Seconds };

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait = SequenceWait::None;
    float seconds = 0.f;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs to the next wait (or the end) and clears the wait it left.
  void resume() {
    if (done()) return;
    handle_.promise().wait = SequenceWait::None;
    handle_.resume();
  }
  SequenceWait waitKind() const { return handle_ ? handle_.promise().wait : SequenceWait::None; }
  float waitSeconds() const { return handle_ ? handle_.promise().seconds : 0.f; }

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitSecondsAwaiter {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const noexcept {
    handle.promise().wait = SequenceWait::Seconds;
    handle.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const noexcept { handle.promise().wait = SequenceWait::NextFrame; }
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time. [Limit: >= 0]
inline WaitSecondsAwaiter waitSeconds(float seconds) { return {seconds}; }
inline NextFrameAwaiter nextFrame() { return {}; }

}  // namespace asedio
