#pragma once

#include <memory>

#include "engine/sdl/font_library.h"
#include "engine/sdl/glyph_cache.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/ui/draw_list.h"

struct SDL_Renderer;

namespace engine::sdl {

// The size in pixels to rasterise a sprite for a draw, at a quality's raster scale.
// Sliced sprites are rasterised whole at the scale of their borders; sprites whose size is
// animated snap to steps of a quarter octave so a pop or pulse does not rasterise each frame.
struct RasterSize {
  int w = 0;
  int h = 0;
};
RasterSize RasterSizeFor(const SpriteDraw& draw, Vec2 natural, float raster_scale);
// Raster scale of the quality levels 0 to 2 (half, three quarters, full resolution).
float RasterScaleForQuality(int quality);

// Draws a frame's draw list with one SDL renderer (a window's or an offscreen software
// renderer), keeping that renderer's sprite textures and glyph atlases.
class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  void Draw(const DrawList& list);
  TextShaper& shaper() { return fonts_; }
  SpriteCache& sprites() { return sprites_; }
  GlyphCache& glyphs() { return glyphs_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void DrawSprite(const SpriteDraw& d);
  void DrawText(const TextDraw& d);
  void SetClip(bool clipped, const Rect& clip);

  SDL_Renderer* renderer_;
  FontLibrary fonts_;
  SpriteCache sprites_;
  GlyphCache glyphs_;
  float raster_scale_ = 1.0f;
  bool clip_on_ = false;
  Rect clip_{};
};

}  // namespace engine::sdl
