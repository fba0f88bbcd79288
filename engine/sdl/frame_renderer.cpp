#include "engine/sdl/frame_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/platform.h"
#include "engine/ui/emoji.h"
#include "engine/ui/sprite_library.h"

namespace engine::sdl {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
SDL_Rect Snap(const Rect& r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  return {x0, y0, static_cast<int>(std::lround(r.right())) - x0, static_cast<int>(std::lround(r.bottom())) - y0};
}

void Modulate(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(t, Channel(c.a));
}

// The part of a rectangle a horizontal or vertical fill shows, as fractions (x0, y0, x1, y1).
std::array<float, 4> LinearFillPart(const SpriteDraw& d) {
  const float a = d.fill_amount;
  if (d.fill_method == FillMethod::Horizontal)
    return d.fill_origin == FillOrigin::Right ? std::array<float, 4>{1 - a, 0, 1, 1} : std::array<float, 4>{0, 0, a, 1};
  return d.fill_origin == FillOrigin::Top ? std::array<float, 4>{0, 0, 1, a} : std::array<float, 4>{0, 1 - a, 1, 1};
}

// A clock sweep over the rectangle as a triangle fan from its centre: the sampled angles
// include every corner inside the sweep, so each triangle's outer edge lies on one side.
std::vector<SDL_Vertex> RadialFan(const SpriteDraw& d, SDL_Color color, bool textured) {
  const Rect& r = d.dest;
  const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
  float start = -90.0f;  // top, in screen degrees (clockwise positive)
  if (d.fill_origin == FillOrigin::Right) start = 0.0f;
  if (d.fill_origin == FillOrigin::Bottom) start = 90.0f;
  if (d.fill_origin == FillOrigin::Left) start = 180.0f;
  const float sweep = 360.0f * d.fill_amount * (d.fill_clockwise ? 1.0f : -1.0f);
  std::vector<float> angles{0.0f, std::fabs(sweep)};
  const float corners[4] = {std::atan2(-r.h, r.w), std::atan2(r.h, r.w), std::atan2(r.h, -r.w), std::atan2(-r.h, -r.w)};
  for (float c : corners) {
    float deg = c * 180.0f / static_cast<float>(M_PI);
    float rel = d.fill_clockwise ? deg - start : start - deg;
    rel = std::fmod(std::fmod(rel, 360.0f) + 360.0f, 360.0f);
    if (rel > 0.0f && rel < std::fabs(sweep)) angles.push_back(rel);
  }
  std::sort(angles.begin(), angles.end());
  auto point = [&](float rel) {
    const float deg = start + (d.fill_clockwise ? rel : -rel);
    const float rad = deg * static_cast<float>(M_PI) / 180.0f;
    const float dx = std::cos(rad), dy = std::sin(rad);
    const float tx = std::fabs(dx) > 1e-6f ? (r.w * 0.5f) / std::fabs(dx) : 1e9f;
    const float ty = std::fabs(dy) > 1e-6f ? (r.h * 0.5f) / std::fabs(dy) : 1e9f;
    const float t = std::min(tx, ty);
    return SDL_FPoint{cx + dx * t, cy + dy * t};
  };
  auto vertex = [&](SDL_FPoint p) {
    SDL_Vertex v{p, color, {0, 0}};
    if (textured) {
      float u = (p.x - r.x) / r.w, w = (p.y - r.y) / r.h;
      if (d.flip_x) u = 1 - u;
      if (d.flip_y) w = 1 - w;
      v.tex_coord = {u, w};
    }
    return v;
  };
  std::vector<SDL_Vertex> out;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i + 1] - angles[i] < 1e-4f) continue;
    out.push_back(vertex({cx, cy}));
    out.push_back(vertex(point(angles[i])));
    out.push_back(vertex(point(angles[i + 1])));
  }
  return out;
}

// A rectangle turned about its pivot, as two triangles.
std::vector<SDL_Vertex> RotatedQuad(const SpriteDraw& d, SDL_Color color) {
  const Rect& r = d.dest;
  const float px = r.x + r.w * d.pivot.x, py = r.y + r.h * d.pivot.y;
  const float rad = d.rotation * static_cast<float>(M_PI) / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  auto at = [&](float x, float y, float u, float v) {
    const float dx = x - px, dy = y - py;
    return SDL_Vertex{
        {px + dx * c - dy * s, py + dx * s + dy * c}, color, {d.flip_x ? 1 - u : u, d.flip_y ? 1 - v : v}};
  };
  const SDL_Vertex a = at(r.x, r.y, 0, 0), b = at(r.right(), r.y, 1, 0);
  const SDL_Vertex e = at(r.right(), r.bottom(), 1, 1), f = at(r.x, r.bottom(), 0, 1);
  return {a, b, e, a, e, f};
}

}  // namespace

float RasterScaleForQuality(int quality) {
  if (quality <= 0) return 0.5f;
  if (quality == 1) return 0.75f;
  return 1.0f;
}

RasterSize RasterSizeFor(const SpriteDraw& d, Vec2 natural, float raster_scale) {
  if (natural.x <= 0.0f || natural.y <= 0.0f) return {};
  float sx, sy;
  if (d.mode == SpriteDraw::Mode::Sliced) {
    sx = sy = std::max(d.border_scale.x, d.border_scale.y);
  } else {
    sx = d.dest.w / natural.x;
    sy = d.dest.h / natural.y;
  }
  if (d.animated) {
    // Snap the larger scale to a quarter-octave step and keep the aspect of the request.
    const float s = std::max(sx, sy);
    const float snapped = std::exp2(std::ceil(std::log2(std::max(s, 1e-3f)) * 4.0f) / 4.0f);
    sx *= snapped / s;
    sy *= snapped / s;
  }
  return {std::max(1, static_cast<int>(std::lround(natural.x * sx * raster_scale))),
          std::max(1, static_cast<int>(std::lround(natural.y * sy * raster_scale)))};
}

Rect BoundsOf(const DrawCommand& command) {
  Rect r;
  bool clipped = false;
  Rect clip;
  if (const auto* s = std::get_if<SpriteDraw>(&command)) {
    r = s->dest;
    if (s->rotation != 0.0f) {
      const float px = r.x + r.w * s->pivot.x, py = r.y + r.h * s->pivot.y;
      const float rad = s->rotation * static_cast<float>(M_PI) / 180.0f;
      const float c = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
      // The turned rectangle's box, about the pivot: as wide as its farthest corner reaches.
      const float hw = std::max(r.w * s->pivot.x, r.w * (1 - s->pivot.x));
      const float hh = std::max(r.h * s->pivot.y, r.h * (1 - s->pivot.y));
      const float ex = hw * c + hh * sn, ey = hw * sn + hh * c;
      r = {px - ex, py - ey, 2 * ex, 2 * ey};
    }
    clipped = s->clipped;
    clip = s->clip;
  } else {
    const auto& t = std::get<TextDraw>(command);
    if (t.glyphs.empty()) return {};
    float x0 = t.glyphs[0].x, x1 = x0, y0 = t.glyphs[0].y, y1 = y0;
    for (const GlyphDraw& g : t.glyphs) {
      x0 = std::min(x0, g.x), x1 = std::max(x1, g.x);
      y0 = std::min(y0, g.y), y1 = std::max(y1, g.y);
    }
    const float px = static_cast<float>(t.pixel_size);
    // Glyphs reach about one size above the baseline and a third below; wide ones (and
    // italics' overhangs) up to one and a half sizes right of their pen position.
    r = {x0 - px * 0.5f, y0 - px * 1.3f, x1 - x0 + px * 2.0f, y1 - y0 + px * 1.9f};
    clipped = t.clipped;
    clip = t.clip;
  }
  r = {std::floor(r.x) - 1, std::floor(r.y) - 1, std::ceil(r.w) + 3, std::ceil(r.h) + 3};
  return clipped ? r.Intersect(clip) : r;
}

// What reaches the screen is coarser than the commands: colours are 8-bit channels, and a
// picture is drawn at its rectangle snapped to whole pixels. Two commands that differ only
// below that draw the same pixels, so the frames of a slow fade or a slow drift in between
// need not be drawn again.
bool SameBytes(Color a, Color b) {
  const SDL_Color x = ToSdl(a), y = ToSdl(b);
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
bool SamePixels(const Rect& a, const Rect& b) {
  const SDL_Rect x = Snap(a), y = Snap(b);
  return SDL_RectEquals(&x, &y);
}
template <class Draw>
bool DrawnAlike(const Draw& a, const Draw& b) {
  if (!SameBytes(a.color, b.color)) return false;
  Draw same = b;
  same.color = a.color;
  // Plain colours (and glyphs) are placed as given, pictures at the snapped rectangle.
  if constexpr (std::is_same_v<Draw, SpriteDraw>)
    if (!a.sprite.empty() && SamePixels(a.dest, b.dest)) same.dest = a.dest;
  return same == a;
}
// Whether a command paints every pixel of `area` with an opaque plain colour, so that nothing
// drawn before it there can be seen (a splash, a fade to a colour at its full strength).
bool Covers(const DrawCommand& command, const Rect& area) {
  const auto* s = std::get_if<SpriteDraw>(&command);
  if (s == nullptr || !s->sprite.empty() || s->mode == SpriteDraw::Mode::Filled || s->rotation != 0.0f ||
      Channel(s->color.a) != 255)
    return false;
  const auto contains = [&area](const Rect& r) {
    return r.x <= area.x && r.y <= area.y && r.right() >= area.right() && r.bottom() >= area.bottom();
  };
  return contains(s->dest) && (!s->clipped || contains(s->clip));
}
bool DrawnAlike(const DrawCommand& a, const DrawCommand& b) {
  if (a == b) return true;
  if (const auto* sa = std::get_if<SpriteDraw>(&a), *sb = std::get_if<SpriteDraw>(&b); sa != nullptr && sb != nullptr)
    return DrawnAlike(*sa, *sb);
  if (const auto* ta = std::get_if<TextDraw>(&a), *tb = std::get_if<TextDraw>(&b); ta != nullptr && tb != nullptr)
    return DrawnAlike(*ta, *tb);
  return false;
}

std::size_t FirstVisible(const DrawList& list, const Rect& area) {
  for (std::size_t i = list.commands.size(); i-- > 0;)
    if (Covers(list.commands[i], area)) return i;
  return 0;
}

std::optional<std::vector<Rect>> ChangedRegions(const DrawList& before, const DrawList& after) {
  if (before.commands.size() != after.commands.size() || !(before.clear_color == after.clear_color) ||
      !(before.screen == after.screen))
    return std::nullopt;
  const Rect screen{0, 0, after.screen.x, after.screen.y};
  std::vector<Rect> rects;
  for (std::size_t i = 0; i < after.commands.size(); ++i) {
    if (DrawnAlike(before.commands[i], after.commands[i])) continue;
    for (const Rect& r : {BoundsOf(before.commands[i]), BoundsOf(after.commands[i])}) {
      const Rect on = r.Intersect(screen);
      if (on.w > 0 && on.h > 0) rects.push_back(on);
    }
  }
  // Overlapping or close rectangles merge, so a moving sprite is one region and each
  // overlapping command is drawn once per region.
  constexpr float kNear = 16.0f;
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const Rect& a = rects[i];
        const Rect& b = rects[j];
        if (a.x > b.right() + kNear || b.x > a.right() + kNear || a.y > b.bottom() + kNear || b.y > a.bottom() + kNear)
          continue;
        const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
        rects[i] = {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
  float area = 0.0f;
  for (const Rect& r : rects) area += r.w * r.h;
  // Past half the screen, or in many pieces, one whole frame is cheaper.
  if (area > 0.5f * screen.w * screen.h || rects.size() > 12) return std::nullopt;
  return rects;
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), glyphs_(renderer) {
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
  targets_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  // The software renderer draws into a surface (a window's, or one in memory) that keeps the
  // last frame: drawing straight into it spares a frame-sized texture and copying it out at
  // every frame. A window's surface is made anew when the window's size changes, and the
  // frame after that is drawn whole.
  direct_ = known && info.name != nullptr && std::string_view(info.name) == "software";
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_); direct_ && window != nullptr) {
    window_id_ = SDL_GetWindowID(window);
    SDL_AddEventWatch(&FrameRenderer::OnEvent, this);
  }
}

FrameRenderer::~FrameRenderer() {
  if (window_id_ != 0) SDL_DelEventWatch(&FrameRenderer::OnEvent, this);
  for (auto& [rgb, texture] : solids_) SDL_DestroyTexture(texture);
  if (canvas_) SDL_DestroyTexture(canvas_);
}

int FrameRenderer::OnEvent(void* self, SDL_Event* event) {
  auto* frame = static_cast<FrameRenderer*>(self);
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == frame->window_id_ &&
      (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event->window.event == SDL_WINDOWEVENT_RESIZED))
    frame->have_last_ = false;
  return 0;
}

bool FrameRenderer::PrepareCanvas(int w, int h) {
  if (!targets_) return false;
  if (canvas_ != nullptr && canvas_w_ == w && canvas_h_ == h) return true;
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h);
  canvas_w_ = w, canvas_h_ = h;
  have_last_ = false;
  if (canvas_ == nullptr) {
    targets_ = false;
    return false;
  }
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  return true;
}

void FrameRenderer::SetClip(bool clipped, const Rect& clip_in) {
  // While a region is redrawn, nothing may draw outside it.
  Rect clip = clip_in;
  if (region_on_) {
    clip = clipped ? clip_in.Intersect(region_) : region_;
    clipped = true;
  }
  if (clipped == clip_on_ && (!clipped || clip == clip_)) return;
  clip_on_ = clipped;
  clip_ = clip;
  if (!clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                   static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

std::optional<FrameRenderer::Cover> FrameRenderer::PictureCover(const DrawList& list, const Rect& area,
                                                                std::size_t first) const {
  for (std::size_t i = list.commands.size(); i-- > first;) {
    const auto* d = std::get_if<SpriteDraw>(&list.commands[i]);
    if (d == nullptr || d->sprite.empty() || d->mode != SpriteDraw::Mode::Simple || d->rotation != 0.0f || d->flip_x ||
        d->flip_y || d->color.a < 1.0f || d->clipped)
      continue;
    const SDL_Rect px = Snap(d->dest);
    if (px.x > area.x || px.y > area.y || px.x + px.w < area.right() || px.y + px.h < area.bottom()) continue;
    const SpriteSource* source = SpriteLibrary::Instance().Find(d->sprite);
    if (source == nullptr || !source->svg) continue;
    SpriteDraw at = *d;
    at.dest = {static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.w), static_cast<float>(px.h)};
    const RasterSize size = RasterSizeFor(at, source->size, raster_scale_);
    // Drawn tile by tile as DrawSprite does: its opaque tiles are copied over what lies under.
    const SpriteCache::Texture* tex = sprites_.Peek(d->sprite, size.w, size.h);
    if (tex == nullptr || tex->tiles.empty() || tex->w != px.w || tex->h != px.h) continue;
    const int k = SpriteCache::kTile;
    float x0 = area.right(), y0 = area.bottom(), x1 = area.x, y1 = area.y;
    for (std::size_t t = 0; t < tex->tiles.size(); ++t) {
      if (tex->tiles[t] == 2) continue;
      const int tx = static_cast<int>(t) % tex->tiles_x, ty = static_cast<int>(t) / tex->tiles_x;
      const Rect tile =
          Rect{static_cast<float>(px.x + tx * k), static_cast<float>(px.y + ty * k),
               static_cast<float>(std::min(k, tex->w - tx * k)), static_cast<float>(std::min(k, tex->h - ty * k))}
              .Intersect(area);
      if (tile.w <= 0.0f || tile.h <= 0.0f) continue;  // off the area
      x0 = std::min(x0, tile.x), y0 = std::min(y0, tile.y);
      x1 = std::max(x1, tile.right()), y1 = std::max(y1, tile.bottom());
    }
    return Cover{i, x0 < x1 && y0 < y1 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{}};
  }
  return std::nullopt;
}

void FrameRenderer::DrawCommands(const DrawList& list, const Rect* region) {
  region_on_ = region != nullptr;
  if (region) region_ = *region;
  clip_on_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SetClip(false, {});
  const SDL_Color clear = ToSdl(list.clear_color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  if (region) {
    const SDL_FRect r = ToSdl(*region);
    SDL_RenderFillRectF(renderer_, &r);
  } else {
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const Rect area = region ? *region : Rect{0, 0, list.screen.x, list.screen.y};
  const std::size_t first = FirstVisible(list, area);
  // A picture over the whole area whose solid tiles hide what lies under them (the room over
  // the sky): what comes before it is drawn only where its other tiles are.
  const std::optional<Cover> cover = PictureCover(list, area, first);
  for (std::size_t i = first; i < list.commands.size(); ++i) {
    const DrawCommand& c = list.commands[i];
    const bool under = cover && i < cover->index;
    if (region || under) {
      const Rect within = under ? cover->open : area;
      const Rect b = BoundsOf(c).Intersect(within);
      if (b.w <= 0.0f || b.h <= 0.0f) continue;
      region_on_ = true;
      region_ = within;
    } else {
      region_on_ = false;
    }
    if (const auto* s = std::get_if<SpriteDraw>(&c))
      DrawSprite(*s);
    else
      DrawText(std::get<TextDraw>(c));
  }
  region_on_ = false;
  SetClip(false, {});
}

void FrameRenderer::Draw(const DrawList& list) {
  raster_scale_ = RasterScaleForQuality(Platform::QualityLevel());
  const int w = static_cast<int>(std::lround(list.screen.x)), h = static_cast<int>(std::lround(list.screen.y));
  screen_w_ = w, screen_h_ = h;
  const bool canvas = !direct_ && PrepareCanvas(std::max(1, w), std::max(1, h));
  const bool kept = canvas || direct_;  // the last frame is there to draw over
  ++stats_.frames;
  frame_started_ = SDL_GetPerformanceCounter();
  // Drafts shown last time are replaced: the whole frame again.
  const bool was_incomplete = incomplete_;
  incomplete_ = false;
  drafts_allowed_full_ = stats_.frames > 1;
  std::optional<std::vector<Rect>> regions;
  if (kept && have_last_ && !was_incomplete && raster_scale_ == last_raster_scale_)
    regions = ChangedRegions(last_, list);
  if (canvas) SDL_SetRenderTarget(renderer_, canvas_);
  if (regions) {
    float area = 0.0f;
    for (const Rect& r : *regions) {
      const Rect snapped{std::floor(r.x), std::floor(r.y), std::ceil(r.right()) - std::floor(r.x),
                         std::ceil(r.bottom()) - std::floor(r.y)};
      DrawCommands(list, &snapped);
      area += snapped.w * snapped.h;
    }
    stats_.last_redrawn_share = area / std::max(1.0f, list.screen.x * list.screen.y);
  } else {
    DrawCommands(list, nullptr);
    ++stats_.full_redraws;
    stats_.last_redrawn_share = 1.0;
  }
  if (canvas) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
  }
  if (kept) {
    last_ = list;
    have_last_ = true;
    last_raster_scale_ = raster_scale_;
  }
  // Pictures outside the redrawn regions are still on the screen.
  for (const DrawCommand& c : list.commands)
    if (const auto* sprite = std::get_if<SpriteDraw>(&c); sprite != nullptr && !sprite->sprite.empty())
      sprites_.MarkShown(sprite->sprite);
  sprites_.EndFrame();
  // Rasterising leaves the heap full of freed parts; the first frame is shown first.
  if (sprites_.rasterised() != rasterised_ && stats_.frames > 1) Platform::ReleaseFreeMemory();
  rasterised_ = sprites_.rasterised();
}

void FrameRenderer::DrawSprite(const SpriteDraw& d) {
  if (d.dest.w <= 0.0f || d.dest.h <= 0.0f) return;
  SetClip(d.clipped, d.clip);
  const SDL_Color color = ToSdl(d.color);
  const bool filled = d.mode == SpriteDraw::Mode::Filled;

  if (d.sprite.empty()) {  // a plain colour
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (filled && d.fill_method == FillMethod::Radial) {
      const auto fan = RadialFan(d, color, false);
      SDL_RenderGeometry(renderer_, nullptr, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
    } else if (d.rotation != 0.0f) {
      const auto quad = RotatedQuad(d, color);
      SDL_RenderGeometry(renderer_, nullptr, quad.data(), static_cast<int>(quad.size()), nullptr, 0);
    } else {
      Rect r = d.dest;
      if (filled) {
        const auto part = LinearFillPart(d);
        r = {d.dest.x + part[0] * d.dest.w, d.dest.y + part[1] * d.dest.h, (part[2] - part[0]) * d.dest.w,
             (part[3] - part[1]) * d.dest.h};
      }
      const SDL_FRect fr = ToSdl(r);
      if (color.a == 255 || !FillTranslucent(fr, color)) SDL_RenderFillRectF(renderer_, &fr);
    }
    return;
  }

  const SpriteSource* source = SpriteLibrary::Instance().Find(d.sprite);
  if (source == nullptr) return;
  // Whole pixels: a texture of exactly the drawn size is a plain copy, not a stretch.
  const SDL_Rect px = Snap(d.dest);
  if (px.w <= 0 || px.h <= 0) return;
  SpriteDraw at = d;
  at.dest = {static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.w), static_cast<float>(px.h)};
  const int flip = (d.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (d.flip_y ? SDL_FLIP_VERTICAL : 0);
  auto prepare = [&](const SpriteCache::Texture* tex) {
    Modulate(tex->texture, d.color);
    // An opaque picture drawn fully opaque is copied, not blended: much cheaper without a GPU.
    SDL_SetTextureBlendMode(tex->texture, tex->opaque && d.color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  };

  if (d.mode == SpriteDraw::Mode::Sliced && !d.border.empty()) {
    float dl = d.border.left * d.border_scale.x, dt = d.border.top * d.border_scale.y;
    float dr = d.border.right * d.border_scale.x, db = d.border.bottom * d.border_scale.y;
    // Borders wider than the rectangle shrink together.
    if (dl + dr > at.dest.w) {
      const float k = at.dest.w / (dl + dr);
      dl *= k, dr *= k;
    }
    if (dt + db > at.dest.h) {
      const float k = at.dest.h / (dt + db);
      dt *= k, db *= k;
    }
    if (!d.animated && d.rotation == 0.0f && flip == 0) {
      // The whole panel, composed once at the size drawn.
      const float rs = raster_scale_;
      const int w = std::max(1, static_cast<int>(std::lround(at.dest.w * rs)));
      const int h = std::max(1, static_cast<int>(std::lround(at.dest.h * rs)));
      const int borders[4] = {static_cast<int>(std::lround(dl * rs)), static_cast<int>(std::lround(dt * rs)),
                              static_cast<int>(std::lround(dr * rs)), static_cast<int>(std::lround(db * rs))};
      const float scale = std::max(d.border_scale.x, d.border_scale.y) * rs;
      const SpriteCache::Texture* tex = sprites_.GetSliced(d.sprite, d.border, scale, w, h, borders);
      if (tex == nullptr) return;
      prepare(tex);
      if (!CopyCore(*tex, px, d.color) && !CopyTiles(*tex, px, d.color))
        SDL_RenderCopy(renderer_, tex->texture, nullptr, &px);
      return;
    }
    // A panel whose size is animated: nine pieces, stretched as drawn.
    const RasterSize size = RasterSizeFor(at, source->size, raster_scale_);
    const SpriteCache::Texture* tex = sprites_.Get(d.sprite, size.w, size.h);
    if (tex == nullptr) return;
    prepare(tex);
    const float kx = static_cast<float>(tex->w) / source->size.x, ky = static_cast<float>(tex->h) / source->size.y;
    const float sl = d.border.left * kx, st = d.border.top * ky, sr = d.border.right * kx, sb = d.border.bottom * ky;
    const float sx[4] = {0, sl, static_cast<float>(tex->w) - sr, static_cast<float>(tex->w)};
    const float sy[4] = {0, st, static_cast<float>(tex->h) - sb, static_cast<float>(tex->h)};
    // Piece edges on whole pixels, shared by neighbours: no seams between the pieces.
    const float dx[4] = {at.dest.x, std::round(at.dest.x + dl), std::round(at.dest.right() - dr), at.dest.right()};
    const float dy[4] = {at.dest.y, std::round(at.dest.y + dt), std::round(at.dest.bottom() - db), at.dest.bottom()};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const SDL_Rect src{static_cast<int>(std::lround(sx[col])), static_cast<int>(std::lround(sy[row])),
                           static_cast<int>(std::lround(sx[col + 1] - sx[col])),
                           static_cast<int>(std::lround(sy[row + 1] - sy[row]))};
        const SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0.0f || dst.h <= 0.0f) continue;
        SDL_RenderCopyF(renderer_, tex->texture, &src, &dst);
      }
    }
    return;
  }

  RasterSize size = RasterSizeFor(at, source->size, raster_scale_);
  bool draft = false;
  if (raster_budget_ms_ > 0.0 && size.w * size.h > 512 * 512 && !sprites_.Has(d.sprite, size.w, size.h)) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frame_started_) * 1000.0 /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // The first frame drafts every large picture; later frames sharpen one each, within the
    // budget: a quarter of the pixels now, the real thing a frame or two later.
    if (!drafts_allowed_full_ || spent > raster_budget_ms_) {
      size = {std::max(1, size.w / 2), std::max(1, size.h / 2)};
      incomplete_ = true;
      draft = true;
    } else {
      drafts_allowed_full_ = false;
    }
  }
  // Everything but a fill draws the whole texture over its rectangle.
  const SpriteCache::Texture* tex = sprites_.Get(d.sprite, size.w, size.h, draft, !filled);
  if (tex == nullptr) return;
  prepare(tex);

  if (filled && d.fill_method == FillMethod::Radial) {
    const auto fan = RadialFan(at, color, true);
    SDL_RenderGeometry(renderer_, tex->texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
    return;
  }
  if (filled) {
    const auto part = LinearFillPart(d);
    const float u0 = d.flip_x ? 1 - part[2] : part[0], u1 = d.flip_x ? 1 - part[0] : part[2];
    const float v0 = d.flip_y ? 1 - part[3] : part[1], v1 = d.flip_y ? 1 - part[1] : part[3];
    // The same rounding on both sides keeps the shown part a plain copy.
    const auto span = [](float a, float b, int n) {
      const int from = static_cast<int>(std::lround(a * n)), to = static_cast<int>(std::lround(b * n));
      return std::make_pair(from, std::max(0, to - from));
    };
    const auto [sx, sw] = span(u0, u1, tex->w);
    const auto [sy, sh] = span(v0, v1, tex->h);
    const auto [dx, dw] = span(part[0], part[2], px.w);
    const auto [dy, dh] = span(part[1], part[3], px.h);
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    const SDL_Rect src{sx, sy, sw, sh};
    const SDL_Rect dst{px.x + dx, px.y + dy, dw, dh};
    if (flip == 0)
      SDL_RenderCopy(renderer_, tex->texture, &src, &dst);
    else
      SDL_RenderCopyEx(renderer_, tex->texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  if (d.rotation == 0.0f && flip == 0) {
    if (!CopyTiles(*tex, px, d.color) && !CopyStretched(*tex, px))
      SDL_RenderCopy(renderer_, tex->texture, nullptr, &px);
  } else {
    const SDL_FPoint centre{at.dest.w * d.pivot.x, at.dest.h * d.pivot.y};
    const SDL_FRect dst = ToSdl(at.dest);
    SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &dst, d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

bool FrameRenderer::FillTranslucent(const SDL_FRect& rect, SDL_Color color) {
  // SDL blends a filled rectangle pixel by pixel; a picture of the colour, copied with its
  // transparency, blends some twice as fast. Worth it for large ones (a window's dimmed
  // backdrop over the whole screen).
  constexpr int kSide = 256;
  if (rect.w * rect.h < kSide * kSide) return false;
  const Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
  SDL_Texture* solid = nullptr;
  for (auto& [c, texture] : solids_)
    if (c == rgb) solid = texture;
  if (solid == nullptr) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
    solid = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (solid == nullptr) return false;
    SDL_SetTextureBlendMode(solid, SDL_BLENDMODE_BLEND);
    constexpr std::size_t kKept = 4;  // a few colours; the oldest goes first
    if (solids_.size() == kKept) {
      SDL_DestroyTexture(solids_.front().second);
      solids_.erase(solids_.begin());
    }
    solids_.emplace_back(rgb, solid);
  }
  SDL_SetTextureAlphaMod(solid, color.a);
  // The pixels SDL's fill would cover: its corners rounded to whole pixels.
  const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
  const int x1 = static_cast<int>(std::lround(rect.x + rect.w)), y1 = static_cast<int>(std::lround(rect.y + rect.h));
  SDL_Rect visible{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect screen{0, 0, screen_w_, screen_h_};
  if (clip_on_) {
    const SDL_Rect clip{static_cast<int>(std::floor(clip_.x)), static_cast<int>(std::floor(clip_.y)),
                        static_cast<int>(std::ceil(clip_.w)), static_cast<int>(std::ceil(clip_.h))};
    SDL_IntersectRect(&screen, &clip, &screen);
  }
  if (!SDL_IntersectRect(&visible, &screen, &visible)) return true;
  for (int y = visible.y; y < visible.y + visible.h; y += kSide)
    for (int x = visible.x; x < visible.x + visible.w; x += kSide) {
      const SDL_Rect dst{x, y, std::min(kSide, visible.x + visible.w - x), std::min(kSide, visible.y + visible.h - y)};
      const SDL_Rect src{0, 0, dst.w, dst.h};
      SDL_RenderCopy(renderer_, solid, &src, &dst);
    }
  return true;
}

bool FrameRenderer::CopyStretched(const SpriteCache::Texture& tex, const SDL_Rect& px) {
  const bool wide = tex.w == 1 && px.w > 1, tall = tex.h == 1 && px.h > 1;
  if (!(wide || tall) || (!wide && tex.w != px.w) || (!tall && tex.h != px.h)) return false;
  // A column, a row or a pixel stretched over its rectangle: only the part that can be seen is
  // drawn (SDL would stretch the whole of it into a scratch picture first when it reaches past
  // the screen).
  SDL_Rect visible{0, 0, screen_w_, screen_h_};
  if (clip_on_) {
    const SDL_Rect clip{static_cast<int>(std::floor(clip_.x)), static_cast<int>(std::floor(clip_.y)),
                        static_cast<int>(std::ceil(clip_.w)), static_cast<int>(std::ceil(clip_.h))};
    SDL_IntersectRect(&visible, &clip, &visible);
  }
  if (!SDL_IntersectRect(&visible, &px, &visible)) return true;
  const SDL_Rect src{wide ? 0 : visible.x - px.x, tall ? 0 : visible.y - px.y, wide ? 1 : visible.w,
                     tall ? 1 : visible.h};
  SDL_RenderCopy(renderer_, tex.texture, &src, &visible);
  return true;
}

bool FrameRenderer::CopyCore(const SpriteCache::Texture& tex, const SDL_Rect& px, Color color) {
  if (tex.core[2] == 0 || tex.w != px.w || tex.h != px.h || color.a < 1.0f) return false;
  const int x0 = tex.core[0], y0 = tex.core[1], x1 = x0 + tex.core[2], y1 = y0 + tex.core[3];
  // The opaque middle copied, the four edges round it blended.
  const SDL_Rect parts[5] = {{x0, y0, x1 - x0, y1 - y0},
                             {0, 0, tex.w, y0},
                             {0, y1, tex.w, tex.h - y1},
                             {0, y0, x0, y1 - y0},
                             {x1, y0, tex.w - x1, y1 - y0}};
  for (int i = 0; i < 5; ++i) {
    const SDL_Rect& src = parts[i];
    if (src.w <= 0 || src.h <= 0) continue;
    const SDL_Rect dst{px.x + src.x, px.y + src.y, src.w, src.h};
    SDL_SetTextureBlendMode(tex.texture, i == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, tex.texture, &src, &dst);
  }
  return true;
}

bool FrameRenderer::CopyTiles(const SpriteCache::Texture& tex, const SDL_Rect& px, Color color) {
  if (tex.tiles.empty() || tex.w != px.w || tex.h != px.h || color.a < 1.0f) return false;
  // A large picture tile by tile: solid tiles copied, empty ones skipped, and only the tiles
  // that reach the clip (a redrawn region, the screen).
  SDL_Rect clip{0, 0, 0, 0};
  if (clip_on_)
    clip = {static_cast<int>(std::floor(clip_.x)), static_cast<int>(std::floor(clip_.y)),
            static_cast<int>(std::ceil(clip_.w)), static_cast<int>(std::ceil(clip_.h))};
  const int k = SpriteCache::kTile;
  for (std::size_t i = 0; i < tex.tiles.size(); ++i) {
    if (tex.tiles[i] == 0) continue;
    const int tx = static_cast<int>(i) % tex.tiles_x, ty = static_cast<int>(i) / tex.tiles_x;
    const SDL_Rect src{tx * k, ty * k, std::min(k, tex.w - tx * k), std::min(k, tex.h - ty * k)};
    const SDL_Rect dst{px.x + src.x, px.y + src.y, src.w, src.h};
    if (clip_on_ && !SDL_HasIntersection(&dst, &clip)) continue;
    SDL_SetTextureBlendMode(tex.texture, tex.tiles[i] == 2 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, tex.texture, &src, &dst);
  }
  return true;
}

void FrameRenderer::DrawText(const TextDraw& d) {
  TtfFace* face = fonts_.TtfFaceFor(d.font, d.bold, d.pixel_size);
  if (face == nullptr) return;
  SetClip(d.clipped, d.clip);
  SDL_Texture* modulated = nullptr;
  for (const GlyphDraw& g : d.glyphs) {
    if (!g.picture.empty()) {
      DrawEmoji(g.picture, *face, g, d.color.a);
      continue;
    }
    const GlyphCache::Glyph& glyph = glyphs_.Get(*face, g.codepoint);
    if (glyph.texture == nullptr) continue;
    if (glyph.texture != modulated) {
      Modulate(glyph.texture, d.color);
      modulated = glyph.texture;
    }
    // Whole pixels keep glyphs crisp, and unscaled copies are the software renderer's fast path.
    const SDL_Rect src{glyph.x, glyph.y, glyph.w, glyph.h};
    const SDL_Rect dst{static_cast<int>(std::lround(g.x)) + glyph.offset_x,
                       static_cast<int>(std::lround(g.y)) + glyph.offset_y, glyph.w, glyph.h};
    SDL_RenderCopy(renderer_, glyph.texture, &src, &dst);
  }
}

// An emoji keeps its own colours; only the text's transparency applies to it.
void FrameRenderer::DrawEmoji(const std::string& ref, const TtfFace& face, const GlyphDraw& g, float alpha) {
  const int size = emoji::Size(face.pixel_size());
  const SpriteCache::Texture* tex = sprites_.Get(ref, size, size);
  if (tex == nullptr) return;
  Modulate(tex->texture, Color{1.0f, 1.0f, 1.0f, alpha});
  const int gap = static_cast<int>(std::lround((emoji::Advance(face.pixel_size()) - size) / 2));
  const SDL_Rect dst{static_cast<int>(std::lround(g.x)) + gap,
                     static_cast<int>(std::lround(g.y)) - emoji::Rise(face.pixel_size()), size, size};
  SDL_RenderCopy(renderer_, tex->texture, nullptr, &dst);
}

}  // namespace engine::sdl
