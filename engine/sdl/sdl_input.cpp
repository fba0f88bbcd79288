/*
 * Translates SDL events, one at a time, into calls on the frame's Input. Feed switches on the
 * event type, converts pointer and finger positions to drawable pixels, and lets the key and
 * button helpers decide what passes. It changes nothing in the mapper, so the scale and drawable
 * size must be set before the events that depend on them.
 */
#include "engine/sdl/sdl_input.h"

#include <SDL.h>

#include <optional>

namespace engine::sdl {
namespace {

// Tries the physical position first and the layout's symbol only for what is left; a key that
// matches neither gives nullopt, which makes Feed return false.
std::optional<Key> MapKey(const SDL_Keysym& k) {
  if (k.scancode == SDL_SCANCODE_AC_BACK) return Key::Escape;
  // Letters and digits by their place, so a shortcut stays on its key under any layout.
  if (k.scancode >= SDL_SCANCODE_A && k.scancode <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (k.scancode - SDL_SCANCODE_A));
  // The offsets need Key to list its values in the same order as SDL: the scancode of 3 is two
  // past that of 1, giving Digit1 + 2. SDL puts 0 after 9, so it is matched separately.
  if (k.scancode >= SDL_SCANCODE_1 && k.scancode <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (k.scancode - SDL_SCANCODE_1));
  if (k.scancode == SDL_SCANCODE_0) return Key::Digit0;
  if (k.scancode >= SDL_SCANCODE_F1 && k.scancode <= SDL_SCANCODE_F10)
    return static_cast<Key>(static_cast<int>(Key::F1) + (k.scancode - SDL_SCANCODE_F1));
  if (k.scancode == SDL_SCANCODE_F12) return Key::F12;
  switch (k.sym) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_F11:
      return Key::F11;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return std::nullopt;
  }
}

// Feed consults this only for events SDL marks as repeats; the first press of a mapped key passes
// regardless.
bool Repeats(Key key) {
  return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right || key == Key::Home ||
         key == Key::End || key == Key::Up || key == Key::Down;
}

int MapButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

bool SdlInputMapper::Feed(const SDL_Event& e, Input& in) const {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      in.MoveMouse({static_cast<float>(e.motion.x) * scale_x_, static_cast<float>(e.motion.y) * scale_y_});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = MapButton(e.button.button);
      const Vec2 at{static_cast<float>(e.button.x) * scale_x_, static_cast<float>(e.button.y) * scale_y_};
      // An extra button still moves the pointer to where it was pressed, though the event is
      // reported as not kept.
      if (button < 0) {
        in.MoveMouse(at);
        return false;
      }
      if (e.type == SDL_MOUSEBUTTONDOWN)
        in.PressMouse(button, at);
      else
        in.ReleaseMouse(button, at);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      float dy = e.wheel.preciseY;
      // A flipped wheel reports its sign reversed, so 1.5 becomes -1.5 and the input sees one
      // convention.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      in.Scroll(dy);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Touch t;
      t.finger_id = static_cast<long>(e.tfinger.fingerId);
      // Fingers arrive as fractions of the window: 0.5 across a 1280-pixel drawable gives 640,
      // without the mouse scale.
      t.position = {e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y};
      t.phase = e.type == SDL_FINGERDOWN ? Touch::Phase::Began
                : e.type == SDL_FINGERUP ? Touch::Phase::Ended
                                         : Touch::Phase::Moved;
      in.AddTouch(t);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto key = MapKey(e.key.keysym);
      if (!key) return false;
      // Repeats of a held Enter add no press but still return true, because the key is a mapped
      // one.
      if (e.type == SDL_KEYUP) {
        in.ReleaseKey(*key);
      } else if (!e.key.repeat || Repeats(*key)) {
        in.PressKey(*key);
      }
      return true;
    }
    case SDL_TEXTINPUT:
      in.AddText(e.text.text);
      // Committed text ends the composition, so it is emptied here without waiting for another
      // editing event.
      in.SetComposition({});
      return true;
    case SDL_TEXTEDITING:
      in.SetComposition(e.edit.text);
      return true;
    default:
      return false;
  }
}

}  // namespace engine::sdl
