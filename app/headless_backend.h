#pragma once

#include <memory>

#include "app/backend.h"

namespace engine::sdl {
class OffscreenRenderer;
}

namespace gigsmith {

// No window and no real input: a fixed time step, input injected by the runner. Screenshots
// render the current frame with the software renderer into memory, the same drawing the
// window does.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(float fixed_step);
  ~HeadlessBackend() override;
  bool PollEvents(engine::Engine&) override { return true; }
  float NextFrameTime() override { return step_; }
  void Present(engine::Engine&) override {}
  bool Screenshot(engine::Engine& engine, const std::string& path, std::string& error) override;

 private:
  float step_;
  std::unique_ptr<engine::sdl::OffscreenRenderer> offscreen_;
};

}  // namespace gigsmith
