#pragma once

#include <string>

#include "engine/core/engine.h"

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
  // Renders the current frame to a PNG file.
  virtual bool Screenshot(engine::Engine& engine, const std::string& path, std::string& error) = 0;
};

}  // namespace gigsmith
