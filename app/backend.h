#pragma once

#include <string>

#include "engine/core/engine.h"
#include "frontend/desktop/desktop_options.h"

namespace gigsmith {

// Where frames come from and go to: a window with real input, or the headless runner.
class Backend {
 public:
  virtual ~Backend() = default;
  // Feeds the events that arrived since the last frame into the input; false once the
  // player closed the game.
  virtual bool PollEvents(engine::Engine& engine) = 0;
  // Seconds of frame time for the next frame (real elapsed time, or the fixed step).
  virtual float NextFrameTime() = 0;
  // Draws and shows the frame.
  virtual void Present(engine::Engine& engine) = 0;
  // The window is minimised (or hidden): the application runs no frames until it returns.
  virtual bool minimised() const { return false; }
  // Screen pixels per point of the display (2 on a high-DPI screen), for the interface scale.
  virtual float pixel_density() const { return 1.0f; }
  // Applies what of the desktop options is the window's (fullscreen, the frame cap).
  virtual void ApplyOptions(const DesktopOptions&) {}
  // Renders the current frame to a PNG file.
  virtual bool Screenshot(engine::Engine& engine, const std::string& path, std::string& error) = 0;
};

}  // namespace gigsmith
