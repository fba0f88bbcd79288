#include "engine/sdl/frame_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/platform.h"
#include "engine/ui/sprite_library.h"

namespace engine::sdl {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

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
    return SDL_Vertex{{px + dx * c - dy * s, py + dx * s + dy * c}, color, {d.flip_x ? 1 - u : u, d.flip_y ? 1 - v : v}};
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

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), glyphs_(renderer) {}
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::SetClip(bool clipped, const Rect& clip) {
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

void FrameRenderer::Draw(const DrawList& list) {
  raster_scale_ = RasterScaleForQuality(Platform::QualityLevel());
  const SDL_Color clear = ToSdl(list.clear_color);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_on_ = false;
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& c : list.commands) {
    if (const auto* s = std::get_if<SpriteDraw>(&c)) DrawSprite(*s);
    else DrawText(std::get<TextDraw>(c));
  }
  SetClip(false, {});
  sprites_.EndFrame();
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
      SDL_RenderFillRectF(renderer_, &fr);
    }
    return;
  }

  const SpriteSource* source = SpriteLibrary::Instance().Find(d.sprite);
  if (source == nullptr) return;
  const RasterSize size = RasterSizeFor(d, source->size, raster_scale_);
  const SpriteCache::Texture* tex = sprites_.Get(d.sprite, size.w, size.h);
  if (tex == nullptr) return;
  Modulate(tex->texture, d.color);
  const int flip = (d.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (d.flip_y ? SDL_FLIP_VERTICAL : 0);

  if (d.mode == SpriteDraw::Mode::Sliced && !d.border.empty()) {
    // Nine pieces: corners keep their size, edges stretch one way, the middle both.
    const float kx = static_cast<float>(tex->w) / source->size.x, ky = static_cast<float>(tex->h) / source->size.y;
    const float sl = d.border.left * kx, st = d.border.top * ky, sr = d.border.right * kx, sb = d.border.bottom * ky;
    float dl = d.border.left * d.border_scale.x, dt = d.border.top * d.border_scale.y;
    float dr = d.border.right * d.border_scale.x, db = d.border.bottom * d.border_scale.y;
    // Borders wider than the rectangle shrink together.
    if (dl + dr > d.dest.w) {
      const float k = d.dest.w / (dl + dr);
      dl *= k, dr *= k;
    }
    if (dt + db > d.dest.h) {
      const float k = d.dest.h / (dt + db);
      dt *= k, db *= k;
    }
    const float sx[4] = {0, sl, static_cast<float>(tex->w) - sr, static_cast<float>(tex->w)};
    const float sy[4] = {0, st, static_cast<float>(tex->h) - sb, static_cast<float>(tex->h)};
    // Piece edges on whole pixels, shared by neighbours: no seams between the pieces.
    const float dx[4] = {std::round(d.dest.x), std::round(d.dest.x + dl), std::round(d.dest.right() - dr), std::round(d.dest.right())};
    const float dy[4] = {std::round(d.dest.y), std::round(d.dest.y + dt), std::round(d.dest.bottom() - db), std::round(d.dest.bottom())};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const SDL_Rect src{static_cast<int>(std::lround(sx[col])), static_cast<int>(std::lround(sy[row])),
                           static_cast<int>(std::lround(sx[col + 1] - sx[col])), static_cast<int>(std::lround(sy[row + 1] - sy[row]))};
        const SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0.0f || dst.h <= 0.0f) continue;
        SDL_RenderCopyF(renderer_, tex->texture, &src, &dst);
      }
    }
    return;
  }

  if (filled && d.fill_method == FillMethod::Radial) {
    const auto fan = RadialFan(d, color, true);
    SDL_RenderGeometry(renderer_, tex->texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
    return;
  }
  if (filled) {
    const auto part = LinearFillPart(d);
    const float u0 = d.flip_x ? 1 - part[2] : part[0], u1 = d.flip_x ? 1 - part[0] : part[2];
    const float v0 = d.flip_y ? 1 - part[3] : part[1], v1 = d.flip_y ? 1 - part[1] : part[3];
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tex->w)), static_cast<int>(std::lround(v0 * tex->h)),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * tex->w))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * tex->h)))};
    const SDL_FRect dst{d.dest.x + part[0] * d.dest.w, d.dest.y + part[1] * d.dest.h, (part[2] - part[0]) * d.dest.w,
                        (part[3] - part[1]) * d.dest.h};
    SDL_RenderCopyExF(renderer_, tex->texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const SDL_FRect dst = ToSdl(d.dest);
  if (d.rotation == 0.0f && flip == 0) {
    SDL_RenderCopyF(renderer_, tex->texture, nullptr, &dst);
  } else {
    const SDL_FPoint centre{d.dest.w * d.pivot.x, d.dest.h * d.pivot.y};
    SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &dst, d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

void FrameRenderer::DrawText(const TextDraw& d) {
  TtfFace* face = fonts_.TtfFaceFor(d.font, d.bold, d.pixel_size);
  if (face == nullptr) return;
  SetClip(d.clipped, d.clip);
  SDL_Texture* modulated = nullptr;
  for (const GlyphDraw& g : d.glyphs) {
    const GlyphCache::Glyph& glyph = glyphs_.Get(*face, g.codepoint);
    if (glyph.texture == nullptr) continue;
    if (glyph.texture != modulated) {
      Modulate(glyph.texture, d.color);
      modulated = glyph.texture;
    }
    // Whole pixels keep glyphs crisp, and unscaled copies are the software renderer's fast path.
    const SDL_Rect src{glyph.x, glyph.y, glyph.w, glyph.h};
    const SDL_Rect dst{static_cast<int>(std::lround(g.x)) + glyph.offset_x, static_cast<int>(std::lround(g.y)) + glyph.offset_y,
                       glyph.w, glyph.h};
    SDL_RenderCopy(renderer_, glyph.texture, &src, &dst);
  }
}

}  // namespace engine::sdl
