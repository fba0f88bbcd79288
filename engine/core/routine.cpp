#include "engine/core/routine.h"

namespace engine {
namespace {
constexpr float kWaitTolerance = 1e-5f;
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  // The awaited routine's frame is handed to the parent, which drives and destroys it.
  parent.promise().wait = {Wait::Kind::Child, 0.0f, false, {}};
  parent.promise().child = std::exchange(handle_, {});
}

void Routine::Step(float scaled_dt, float unscaled_dt) {
  if (done()) return;
  Handle h = handle_;
  auto& p = h.promise();
  switch (p.wait.kind) {
    case Wait::Kind::None:
      break;
    case Wait::Kind::Seconds:
      p.wait.seconds -= p.wait.unscaled ? unscaled_dt : scaled_dt;
      // Frame times do not add up exactly in single precision: 5 x 0.1 s counts as 0.5 s.
      if (p.wait.seconds > kWaitTolerance) return;
      break;
    case Wait::Kind::Frame:
      if (scaled_dt == 0.0f && unscaled_dt == 0.0f) return;
      break;
    case Wait::Kind::Until:
      if (!p.wait.until()) return;
      break;
    case Wait::Kind::Child: {
      Routine child(p.child);
      p.child = {};
      child.Step(scaled_dt, unscaled_dt);
      if (!child.done()) {
        p.child = std::exchange(child.handle_, {});
        return;
      }
      break;  // the child ended: the parent goes on within the same frame
    }
  }
  p.wait = {};
  h.resume();
  // A freshly awaited child runs its first step at once, as a directly started routine does.
  if (!h.done() && p.wait.kind == Wait::Kind::Child) {
    Routine child(p.child);
    p.child = {};
    child.Step(0.0f, 0.0f);
    if (!child.done()) {
      p.child = std::exchange(child.handle_, {});
    } else {
      p.wait = {};
      // Keep going in the same frame: loop through Step again with no time passed.
      Step(0.0f, 0.0f);
    }
  }
}

}  // namespace engine
