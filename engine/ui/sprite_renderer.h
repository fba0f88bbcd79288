#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/draw_list.h"

namespace engine {

class Camera;
class StateHash;

// A picture standing in the world. Its size is the sprite's authored size divided by
// pixelsPerUnit (100: a 380 x 190 sprite is 3.8 x 1.9 units), times the object's scale,
// unless `size` gives it in units. The pivot (default bottom centre) sits at the object's
// position. Lower sortingOrder draws first; equal orders draw in scene order.
class SpriteRenderer : public Component {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";
  static void Reflect(TypeBuilder<SpriteRenderer>& t);

  SpriteRef sprite;
  Color color;
  int sortingOrder = 0;
  Vec2 pivot{0.5f, 0.0f};
  Vec2 size{};
  float pixelsPerUnit = 100.0f;
  bool flipX = false;
  bool flipY = false;
  int minQuality = 0;

  void SetSpritePath(std::string path) { sprite.path = std::move(path); }
  void SetAlpha(float alpha) { color.a = alpha; }
  // Size in world units before the object's scale; zero when the sprite is missing.
  Vec2 UnscaledSize() const;

  // Adds the sprite as the camera sees it; false when nothing was drawn.
  bool Emit(DrawList& out, const Camera& camera, int quality) const;
  // Adds every value Emit draws from besides the camera: the fields and the place in the world.
  void AddDrawState(StateHash& h) const;
};

}  // namespace engine
