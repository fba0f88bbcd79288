/*
 * Holds the mouse, touch and key state that components read during a frame, and converts keys to
 * and from names. BeginFrame comes first, then the new events are fed in. A press sets a one-frame
 * down mark and a lasting held mark; a release sets the up mark and clears held. A press and
 * release between the same two BeginFrame calls therefore shows both down and up, with held false.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace engine {

// Held buttons and keys, the mouse position and the composition text carry over. Events fed before
// this call would lose their one-frame marks.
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
  // Runs after the removal above; the other way round, ended touches would turn stationary and
  // stay in the list.
  for (Touch& t : touches_) t.phase = Touch::Phase::Stationary;
}

void Input::PressMouse(int button, Vec2 position) {
  mouse_ = position;
  // The position counts even for a button outside 0 to 2; only the array access needs the check.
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

// Keeps one entry per finger, so the latest event wins, except that Moved does not hide Began.
// Began followed by Ended in one frame reports Ended.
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

// Does not look at keys_held_, so a repeated press of a held key counts as down again in that
// frame.
void Input::PressKey(Key key) {
  keys_down_.insert(key);
  keys_held_.insert(key);
}

void Input::ReleaseKey(Key key) {
  keys_up_.insert(key);
  keys_held_.erase(key);
}

namespace {

struct NamedKey {
  Key key;
  const char* name;
};

// Letters and digits are left out because their names are computed. Saved options use these names,
// so renaming an entry would make stored keys unreadable.
constexpr NamedKey kNamedKeys[] = {
    {Key::Escape, "Escape"},
    {Key::Enter, "Enter"},
    {Key::Backspace, "Backspace"},
    {Key::Delete, "Delete"},
    {Key::Tab, "Tab"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::LeftAlt, "LeftAlt"},
    {Key::RightAlt, "RightAlt"},
    {Key::Space, "Space"},
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
};

}  // namespace

// Relies on A to Z and Digit0 to Digit9 being consecutive in Key: Key::C is 2 past Key::A and
// gives "C". A key without a name, such as kCount, gives an empty string.
std::string KeyName(Key key) {
  if (key >= Key::A && key <= Key::Z)
    return std::string(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(Key::A))));
  if (key >= Key::Digit0 && key <= Key::Digit9)
    return std::string(1, static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Digit0))));
  for (const NamedKey& k : kNamedKeys)
    if (k.key == key) return k.name;
  return {};
}

// A single letter is accepted in either case, but longer names must match exactly: "m" gives
// Key::M, while "escape" gives nothing.
std::optional<Key> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
  }
  for (const NamedKey& k : kNamedKeys)
    if (name == k.name) return k.key;
  return std::nullopt;
}

}  // namespace engine
