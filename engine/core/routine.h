#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A cooperative routine: a coroutine that the engine resumes on later frames.
//   Routine Blink() { co_await WaitForSeconds(1.5f); panel->SetActive(false); }
// Routines are started with Component::StartRoutine and belong to that component: they stop
// when it is disabled or destroyed. Awaiting another Routine runs it to its end first.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What the routine waits for before its next step.
  struct Wait {
    enum class Kind { None, Seconds, Frame, Until, Child } kind = Kind::None;
    float seconds = 0.0f;
    bool unscaled = false;
    std::function<bool()> until;
  };

  struct promise_type {
    Wait wait;
    Handle child;  // a routine this one awaits
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Runs the routine until its next wait is due or it ends. scaled_dt and unscaled_dt are
  // the frame's time; the first call (dt 0) runs it to its first wait.
  void Step(float scaled_dt, float unscaled_dt);

  // Awaiting a routine from another routine.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits for seconds of scaled frame time (the game's time scale applies).
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return seconds <= 0.0f; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().wait = {Routine::Wait::Kind::Seconds, seconds, false, {}};
  }
  void await_resume() const noexcept {}
};

// Waits for seconds of real frame time, whatever the time scale.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return seconds <= 0.0f; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().wait = {Routine::Wait::Kind::Seconds, seconds, true, {}};
  }
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().wait = {Routine::Wait::Kind::Frame, 0.0f, false, {}};
  }
  void await_resume() const noexcept {}
};

// Waits until the condition holds, testing it once a frame.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    h.promise().wait = {Routine::Wait::Kind::Until, 0.0f, false, std::move(condition)};
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
