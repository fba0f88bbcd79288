#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key {
  Escape,
  Enter,
  Backspace,
  Delete,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  F11,
  LeftAlt,
  RightAlt,
  Space,
  // Letters, digits and function keys by their place on the keyboard (the same keys whatever
  // the layout types on them), for shortcuts.
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F12,
  kCount
};

// A key's name as the key list shows it and the options file keeps it ("M", "1", "F11",
// "Space"), and back; an unknown name gives nothing.
std::string KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };
  long finger_id = 0;
  Phase phase = Phase::Began;
  Vec2 position{};  // screen pixels, origin at the top left
};

// The input of the current frame. The backend (or the scenario runner) feeds events between
// frames; components read the state during the frame. Screen positions are window pixels with
// the origin at the top left.
class Input {
 public:
  static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

  // Reading, during a frame.
  bool GetMouseButtonDown(int button) const { return Valid(button) && down_[button]; }
  bool GetMouseButton(int button) const { return Valid(button) && held_[button]; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && up_[button]; }
  Vec2 mousePosition() const { return mouse_; }
  float mouseScrollDelta() const { return wheel_; }
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool touchSupported() const { return touch_supported_; }
  bool GetKeyDown(Key key) const { return keys_down_.count(key) != 0; }
  bool GetKey(Key key) const { return keys_held_.count(key) != 0; }
  bool GetKeyUp(Key key) const { return keys_up_.count(key) != 0; }
  // Every key pressed this frame (a key list waiting for the next key reads it).
  const std::set<Key>& keysDown() const { return keys_down_; }
  const std::string& textInput() const { return text_; }
  // The text being composed by an input method, not yet committed.
  const std::string& compositionText() const { return composition_; }

  // Feeding, between frames.
  void BeginFrame();
  void MoveMouse(Vec2 position) { mouse_ = position; }
  void PressMouse(int button, Vec2 position);
  void ReleaseMouse(int button, Vec2 position);
  void Scroll(float dy) { wheel_ += dy; }
  void AddTouch(Touch touch);
  void SetTouchSupported(bool supported) { touch_supported_ = supported; }
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void AddText(const std::string& utf8) { text_ += utf8; }
  void SetComposition(std::string text) { composition_ = std::move(text); }

 private:
  static bool Valid(int b) { return b >= 0 && b < kMouseButtons; }
  std::array<bool, kMouseButtons> down_{}, held_{}, up_{};
  Vec2 mouse_{};
  float wheel_ = 0.0f;
  std::vector<Touch> touches_;
  std::vector<long> ended_fingers_;
  bool touch_supported_ = false;
  std::set<Key> keys_down_, keys_held_, keys_up_;
  std::string text_, composition_;
};

}  // namespace engine
