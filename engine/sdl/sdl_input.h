#pragma once

#include "engine/core/input.h"

union SDL_Event;

namespace engine::sdl {

// Turns SDL events into the engine's input of the frame. Positions arrive in window points
// and are converted to drawable pixels (high-DPI screens have more pixels than points);
// fingers arrive normalised to the window and are scaled to its pixels. SDL also turns the
// first finger into mouse events, so interface code that follows the mouse works with touch.
// Escape and the Android back key both reach the game as Key::Escape ("Back"). Held editing
// keys repeat as new presses; other keys report one press.
class SdlInputMapper {
 public:
  // Drawable pixels per window point, and the drawable size.
  void SetScale(float x, float y) { scale_x_ = x, scale_y_ = y; }
  void SetDrawableSize(Vec2 size) { drawable_ = size; }

  // Feeds one event; false when it is nothing the input keeps.
  bool Feed(const SDL_Event& event, Input& input) const;

 private:
  float scale_x_ = 1.0f, scale_y_ = 1.0f;
  Vec2 drawable_{1280.0f, 720.0f};
};

}  // namespace engine::sdl
