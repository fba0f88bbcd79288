/*
 * Turns an Image into at most one SpriteDraw command. Emit takes the rectangle, clip and scale
 * from the laid-out node, looks the sprite up in the SpriteLibrary and lets the type decide how it
 * fills the rectangle. SetNativeSize asks the same library for the size to give the RectTransform.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/state_hash.h"

namespace engine {

void Image::Reflect(TypeBuilder<Image>& t) {
  ReflectGraphic(t);
  t.Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("border", &Image::border)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("flipX", &Image::flipX)
      .Field("flipY", &Image::flipY)
      .Op("SetFillAmount", &Image::SetFillAmount)
      .Op("SetSprite", &Image::SetSpritePath)
      .Op("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (rt == nullptr || sprite.empty()) return;
  const Vec2 size = SpriteLibrary::Instance().NaturalSize(sprite.path);
  if (size.x <= 0.0f) return;
  // Anchors that coincide span nothing of the parent, so sizeDelta alone becomes the size; with
  // stretched anchors the parent's span would be added to it.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = size;
}

void Graphic::AddDrawState(StateHash& h) const { h.Add(color), h.Add(tint), h.Add(minQuality); }

void Image::AddDrawState(StateHash& h) const {
  Graphic::AddDrawState(h);
  // A new field that Emit reads belongs here too, or changing it would leave the hash as it was.
  h.Add(sprite.path), h.Add(type), h.Add(preserveAspect), h.Add(border), h.Add(fillMethod), h.Add(fillOrigin);
  h.Add(fillAmount), h.Add(fillClockwise), h.Add(flipX), h.Add(flipY);
}

void Image::Emit(UiDrawContext& ctx, const UiNode& node) {
  SpriteDraw d;
  d.sprite = sprite.path;
  d.dest = node.screen;
  d.color = DrawColor(node);
  if (d.color.a <= 0.0f || d.dest.w <= 0.0f || d.dest.h <= 0.0f) return;
  d.rotation = -gameObject()->transform.local_rotation;
  if (node.rect_transform != nullptr) d.pivot = node.rect_transform->pivot;
  d.flip_x = flipX;
  d.flip_y = flipY;
  d.clipped = node.clipped;
  d.clip = node.clip;
  d.animated = node.scaled;

  // An empty sprite goes on with a null source, while a path the library does not find draws
  // nothing.
  const SpriteSource* source = sprite.empty() ? nullptr : SpriteLibrary::Instance().Find(sprite.path);
  if (!sprite.empty() && source == nullptr) return;  // logged by the library

  switch (type) {
    case ImageType::Simple:
      if (preserveAspect && source != nullptr) {
        // The smaller ratio fits both sides, and the pivot shares out the space left. A 200 x 100
        // sprite in a 100 x 100 rectangle gets k = 0.5, so 100 x 50, and a pivot y of 0.5 puts it
        // 25 down.
        const float k = std::min(d.dest.w / source->size.x, d.dest.h / source->size.y);
        const float w = source->size.x * k, h = source->size.y * k;
        d.dest = {d.dest.x + (d.dest.w - w) * d.pivot.x, d.dest.y + (d.dest.h - h) * d.pivot.y, w, h};
      }
      break;
    case ImageType::Sliced:
      d.mode = SpriteDraw::Mode::Sliced;
      d.border = !border.empty() ? border : (source ? source->border : Insets{});
      d.border_scale = node.xform.scale;
      break;
    case ImageType::Filled:
      d.mode = SpriteDraw::Mode::Filled;
      d.fill_method = fillMethod;
      d.fill_origin = fillOrigin;
      // Clamped again because the reflected field can be set without SetFillAmount.
      d.fill_amount = Clamp01(fillAmount);
      d.fill_clockwise = fillClockwise;
      if (d.fill_amount <= 0.0f) return;
      break;
  }
  ctx.out.commands.emplace_back(std::move(d));
}

}  // namespace engine
