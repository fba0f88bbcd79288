#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/sdl/font_library.h"
#include "engine/sdl/glyph_cache.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/ui/draw_list.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;
struct SDL_Texture;
union SDL_Event;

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

// The screen area a draw command can touch, clipped; conservative for text.
Rect BoundsOf(const DrawCommand& command);

// The first command of a list that can be seen in `area`: the last one that paints all of it
// with an opaque plain colour (a splash, a fade at its full strength), or the first of all.
std::size_t FirstVisible(const DrawList& list, const Rect& area);

// Where two frames of the same length differ: the merged bounds of the commands that changed,
// before and after. Empty when nothing changed; nothing when the whole frame must be drawn.
std::optional<std::vector<Rect>> ChangedRegions(const DrawList& before, const DrawList& after);

// Draws a frame's draw list with one SDL renderer (a window's or an offscreen software
// renderer), keeping that renderer's sprite textures and glyph atlases. The frame is kept
// between frames (the software renderer's own surface keeps it; other renderers draw into a
// texture that is copied out): when a frame differs from the last only in some commands, only
// the screen regions those commands touch are drawn again (with every command that overlaps
// them, in order), so a mostly still scene costs little even without a graphics card.
class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Draws the frame and copies it to the renderer's output; the caller presents.
  void Draw(const DrawList& list);
  // The next frame is drawn whole (the output was lost or is to be checked).
  void Invalidate() { have_last_ = false; }

  // Milliseconds a frame may spend rasterising before large pictures are drawn from a
  // half-resolution draft, refined in the next frames (0: no limit, every frame complete).
  // A window sets one so that its first frame comes quickly.
  void set_raster_budget_ms(double ms) { raster_budget_ms_ = ms; }
  // Whether the last frame showed drafts: the next frame should be drawn although nothing
  // changed.
  bool incomplete() const { return incomplete_; }

  struct Stats {
    long frames = 0;
    long full_redraws = 0;
    double last_redrawn_share = 1.0;  // share of the screen drawn in the last frame
  };
  const Stats& stats() const { return stats_; }
  TextShaper& shaper() { return fonts_; }
  SpriteCache& sprites() { return sprites_; }
  GlyphCache& glyphs() { return glyphs_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void DrawSprite(const SpriteDraw& d);
  void DrawText(const TextDraw& d);
  // Copies a picture drawn at its own size tile by tile; false when it has no tiles.
  bool CopyTiles(const SpriteCache::Texture& tex, const SDL_Rect& px, Color color);
  // Copies a 9-slice panel drawn at its own size as its opaque middle and the edges round it;
  // false when its middle is not opaque.
  bool CopyCore(const SpriteCache::Texture& tex, const SDL_Rect& px, Color color);
  // Copies the visible part of a texture kept a column wide or a row high, stretched over its
  // rectangle; false for any other texture.
  bool CopyStretched(const SpriteCache::Texture& tex, const SDL_Rect& px);
  // Fills a large rectangle with a translucent colour; false when it is too small to gain.
  bool FillTranslucent(const SDL_FRect& rect, SDL_Color color);
  void DrawEmoji(const std::string& ref, const TtfFace& face, const GlyphDraw& g, float alpha);
  void DrawCommands(const DrawList& list, const Rect* region);
  // The last picture of the list from `first` on that covers `area` and is drawn tile by tile,
  // with the part of `area` its tiles that are not solid take (empty when all are).
  struct Cover {
    std::size_t index = 0;
    Rect open;
  };
  std::optional<Cover> PictureCover(const DrawList& list, const Rect& area, std::size_t first) const;
  void SetClip(bool clipped, const Rect& clip);
  bool PrepareCanvas(int w, int h);
  static int OnEvent(void* self, ::SDL_Event* event);

  SDL_Renderer* renderer_;
  SDL_Texture* canvas_ = nullptr;
  int canvas_w_ = 0, canvas_h_ = 0;
  int screen_w_ = 0, screen_h_ = 0;                        // the frame being drawn
  std::vector<std::pair<unsigned, SDL_Texture*>> solids_;  // pictures of translucent fills' colours
  bool targets_ = false;
  // The renderer draws into a surface of ours that keeps its pixels: no canvas is needed.
  bool direct_ = false;
  long rasterised_ = 0;     // the sprite cache's rasterisations when the last frame ended
  unsigned window_id_ = 0;  // the window whose new size makes the next frame whole
  DrawList last_;
  bool have_last_ = false;
  float last_raster_scale_ = 0.0f;
  Stats stats_;
  bool region_on_ = false;
  Rect region_{};
  double raster_budget_ms_ = 0.0;
  unsigned long long frame_started_ = 0;
  bool incomplete_ = false;
  bool drafts_allowed_full_ = true;  // this frame may still rasterise one large picture whole
  FontLibrary fonts_;
  SpriteCache sprites_;
  GlyphCache glyphs_;
  float raster_scale_ = 1.0f;
  bool clip_on_ = false;
  Rect clip_{};
};

}  // namespace engine::sdl
