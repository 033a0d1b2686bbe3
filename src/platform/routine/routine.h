#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/routine/frame_pool.h"

// The browser build's libc++ (13) keeps the coroutine types in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace plumora::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace plumora::coro
#else
#include <experimental/coroutine>
namespace plumora::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace plumora::coro
#endif

namespace plumora {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Condition };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
  /// For `Condition`: asked once per frame with `subject`; the routine resumes when it says yes.
  bool (*ready)(const void* subject) = nullptr;
  const void* subject = nullptr;
};

/// A timed routine: a coroutine owned by a behaviour and resumed by the engine after the
/// every-frame calls. Write it as a member function returning `Routine` that uses
/// `co_await WaitSeconds{t}`, `co_await WaitRealSeconds{t}` or `co_await NextFrame{}`, and
/// start it with `Behaviour::StartRoutine`. It ends with its owner's deactivation or
/// destruction, or when stopped through its handle.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    [[noreturn]] void unhandled_exception() { std::terminate(); }
    static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) { detail::FreeRoutineFrame(frame, size); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Hands the coroutine to the scheduler, which destroys it when it ends.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace detail {
/// Shared body of the three awaitables: record what to wait for, then suspend.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes once the scaled clock has advanced by `seconds` (never under a time scale of 0).
struct WaitSeconds : detail::RoutineAwaiter {
  explicit WaitSeconds(float seconds) : RoutineAwaiter{{RoutineWait::Kind::ScaledSeconds, seconds}} {}
};
/// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitRealSeconds : detail::RoutineAwaiter {
  explicit WaitRealSeconds(float seconds) : RoutineAwaiter{{RoutineWait::Kind::RealSeconds, seconds}} {}
};
/// Resumes at the next frame.
struct NextFrame : detail::RoutineAwaiter {
  NextFrame() : RoutineAwaiter{{RoutineWait::Kind::NextFrame, 0}} {}
};

/// Resumes at the first frame (after this one) at which `ready(subject)` is true. Awaitables
/// of other modules build on it (an HTTP request waits for its answer this way).
/// Warning: `subject` must outlive the wait; keep it in the routine's own frame.
struct WaitUntil : detail::RoutineAwaiter {
  WaitUntil(bool (*ready)(const void*), const void* subject)
      : RoutineAwaiter{{RoutineWait::Kind::Condition, 0, ready, subject}} {}
};

/// Names a started routine so it can be stopped. Zero names none.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

}  // namespace plumora
