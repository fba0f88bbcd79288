/*
 * Renders a screenshot by having the running interface build its draw list for the current frame,
 * which an offscreen renderer then draws and saves as a PNG. The renderer is made at the first
 * screenshot and kept for later ones.
 */
#include "app/headless_backend.h"

#include <cmath>

#include "engine/sdl/offscreen_renderer.h"
#include "engine/ui/ui_runtime.h"

namespace gigsmith {

HeadlessBackend::HeadlessBackend(float fixed_step) : step_(fixed_step) {}
HeadlessBackend::~HeadlessBackend() = default;

bool HeadlessBackend::Screenshot(engine::Engine& engine, const std::string& path, std::string& error) {
  engine::UiRuntime* ui = engine::UiRuntime::Current();
  if (ui == nullptr) {
    error = "no interface is running";
    return false;
  }
  const int w = static_cast<int>(std::lround(engine.screen_size().x));
  const int h = static_cast<int>(std::lround(engine.screen_size().y));
  if (!offscreen_) offscreen_ = std::make_unique<engine::sdl::OffscreenRenderer>(w, h);
  // Applied on every call, so a kept renderer follows a changed screen size.
  if (!offscreen_->Resize(w, h)) {
    error = "no software renderer: " + offscreen_->error();
    return false;
  }
  engine::DrawList list;
  ui->BuildFrame(list, &offscreen_->shaper());
  offscreen_->Draw(list);
  return offscreen_->SavePng(path, error);
}

}  // namespace gigsmith
