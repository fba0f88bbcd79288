#include "engine/ui/sprite_renderer.h"

#include <cmath>

#include "engine/ui/camera.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/state_hash.h"

namespace engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("pivot", &SpriteRenderer::pivot)
      .Field("size", &SpriteRenderer::size)
      .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("minQuality", &SpriteRenderer::minQuality)
      .Op("SetSprite", &SpriteRenderer::SetSpritePath)
      .Op("SetAlpha", &SpriteRenderer::SetAlpha);
}

Vec2 SpriteRenderer::UnscaledSize() const {
  if (size.x > 0.0f && size.y > 0.0f) return size;
  if (sprite.empty()) return {};
  const Vec2 px = SpriteLibrary::Instance().NaturalSize(sprite.path);
  const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  return {px.x / ppu, px.y / ppu};
}

void SpriteRenderer::AddDrawState(StateHash& h) const {
  h.Add(sprite.path), h.Add(color), h.Add(sortingOrder), h.Add(pivot), h.Add(size);
  h.Add(pixelsPerUnit), h.Add(flipX), h.Add(flipY), h.Add(minQuality);
  // The object's place, scale and turn, and those of every parent.
  for (const GameObject* o = gameObject(); o != nullptr; o = o->parent()) {
    const Transform& t = o->transform;
    h.Add(t.local_position), h.Add(t.local_scale), h.Add(t.local_rotation);
  }
}

bool SpriteRenderer::Emit(DrawList& out, const Camera& camera, int quality) const {
  if (quality < minQuality || color.a <= 0.0f) return false;
  const Vec2 unscaled = UnscaledSize();
  if (unscaled.x <= 0.0f || unscaled.y <= 0.0f) return false;
  const Vec3 p = gameObject()->WorldPosition();
  const Vec3 s = gameObject()->WorldScale();
  const float k = camera.PixelsPerUnit();
  const float w = unscaled.x * std::fabs(s.x) * k, h = unscaled.y * std::fabs(s.y) * k;
  if (w < 0.5f || h < 0.5f) return false;
  const Vec2 at = camera.WorldToScreenPoint({p.x, p.y});
  SpriteDraw d;
  d.sprite = sprite.path;
  // The pivot is measured from the bottom in the world and from the top on the screen.
  d.pivot = {pivot.x, 1.0f - pivot.y};
  d.dest = {at.x - w * d.pivot.x, at.y - h * d.pivot.y, w, h};
  float rotation = 0.0f;
  for (const GameObject* o = gameObject(); o != nullptr; o = o->parent()) rotation += o->transform.local_rotation;
  // Sprites wholly off the screen are skipped; a rotated one may turn into view, so it stays.
  const Rect screen{0.0f, 0.0f, camera.pixelWidth(), camera.pixelHeight()};
  const bool outside = d.dest.right() < screen.x || d.dest.x > screen.right() || d.dest.bottom() < screen.y ||
                       d.dest.y > screen.bottom();
  if (outside && rotation == 0.0f) return false;
  d.color = color;
  d.flip_x = flipX != (s.x < 0.0f);
  d.flip_y = flipY != (s.y < 0.0f);
  // World rotation is counter-clockwise with y up; on the screen that is clockwise negative.
  d.rotation = -rotation;
  d.animated = s.x != 1.0f || s.y != 1.0f;
  out.commands.emplace_back(std::move(d));
  return true;
}

}  // namespace engine
