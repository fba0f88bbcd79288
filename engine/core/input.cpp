#include "engine/core/input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  wheel_ = 0.0f;
  keys_down_.clear();
  keys_up_.clear();
  text_.clear();
  // Touches that ended last frame are gone; the others carry on as stationary.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled; });
  for (Touch& t : touches_) t.phase = Touch::Phase::Stationary;
}

void Input::PressMouse(int button, Vec2 position) {
  mouse_ = position;
  if (!Valid(button)) return;
  down_[button] = true;
  held_[button] = true;
}

void Input::ReleaseMouse(int button, Vec2 position) {
  mouse_ = position;
  if (!Valid(button)) return;
  up_[button] = true;
  held_[button] = false;
}

void Input::AddTouch(Touch touch) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger_id == touch.finger_id; });
  if (it == touches_.end()) {
    touches_.push_back(touch);
  } else {
    // A touch that began and moved within one frame still reports Began.
    if (it->phase == Touch::Phase::Began && touch.phase == Touch::Phase::Moved) touch.phase = Touch::Phase::Began;
    *it = touch;
  }
}

void Input::PressKey(Key key) {
  keys_down_.insert(key);
  keys_held_.insert(key);
}

void Input::ReleaseKey(Key key) {
  keys_up_.insert(key);
  keys_held_.erase(key);
}

}  // namespace engine
