/*
 * Draws frames into a surface in memory through SDL's software renderer, and reads single pixels
 * from it or saves it as a PNG. Resize builds the surface, the renderer on it and the
 * FrameRenderer on that; Release takes them down in the reverse order. After a failure frame_ is
 * null, so Draw does nothing and error_ holds the reason.
 */
#include "engine/sdl/offscreen_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
  if (!libraries_.ok()) {
    error_ = libraries_.error();
    return;
  }
  Resize(width, height);
}

OffscreenRenderer::~OffscreenRenderer() { Release(); }

void OffscreenRenderer::Release() {
  frame_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool OffscreenRenderer::Resize(int width, int height) {
  // An unchanged size keeps the FrameRenderer and its caches; testing frame_ too lets a failed
  // attempt be repeated at the same size.
  if (frame_ && width == width_ && height == height_) return true;
  Release();
  width_ = width;
  height_ = height;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_ == nullptr) {
    error_ = SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    error_ = SDL_GetError();
    return false;
  }
  frame_ = std::make_unique<FrameRenderer>(renderer_);
  return true;
}

void OffscreenRenderer::Draw(const DrawList& list) {
  if (!frame_) return;
  frame_->Draw(list);
  // SDL may queue drawing commands; presenting carries them out, so the surface then holds the
  // frame.
  SDL_RenderPresent(renderer_);
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // The pitch counts bytes, so the row is found through a byte pointer before its pixels are read
  // as 32-bit values.
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(row[x], surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const {
  if (surface_ == nullptr) {
    error = error_.empty() ? "no frame" : error_;
    return false;
  }
  // The frame is opaque: write it without the alpha the blending left in the surface.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
  if (rgb == nullptr) {
    error = SDL_GetError();
    return false;
  }
  const int result = IMG_SavePNG(rgb, path.c_str());
  SDL_FreeSurface(rgb);
  if (result != 0) {
    error = std::string("cannot write ") + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine::sdl
