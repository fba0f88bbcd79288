#pragma once

#include "app/backend.h"

namespace gigsmith {

// No window and no real input: a fixed time step, input injected by the runner.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(float fixed_step) : step_(fixed_step) {}
  bool PollEvents(engine::Engine&) override { return true; }
  float NextFrameTime() override { return step_; }
  void Present(engine::Engine&) override {}
  bool Screenshot(engine::Engine& engine, const std::string& path, std::string& error) override;

 private:
  float step_;
};

}  // namespace gigsmith
