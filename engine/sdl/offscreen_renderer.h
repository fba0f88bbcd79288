#pragma once

#include <memory>
#include <string>

#include "engine/sdl/frame_renderer.h"
#include "engine/sdl/sdl_libraries.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::sdl {

// Renders frames with SDL's software renderer into a memory surface: the headless runner's
// screenshots and the renderer tests. No window or display is needed.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ok() const { return frame_ != nullptr; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Makes the surface this size (the engine's screen may change between screenshots).
  bool Resize(int width, int height);

  void Draw(const DrawList& list);
  FrameRenderer& frame() { return *frame_; }
  TextShaper& shaper() { return frame_->shaper(); }

  // The colour of a pixel of the last drawn frame.
  Color PixelAt(int x, int y) const;
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  void Release();
  SdlLibraries libraries_;
  int width_ = 0, height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
  std::string error_;
};

}  // namespace engine::sdl
