/*
 * Hands the built-in component types to the type registry, one Add call for each.
 */
#include "engine/ui/engine_types.h"

#include "engine/ui/animator.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/chart.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/tappable.h"
#include "engine/ui/text.h"

namespace engine {

// A new component type needs its own line here to be registered by this function. The abstract
// bases Graphic and Collider2D are not listed, since they cannot be created themselves; Graphic
// offers ReflectGraphic so that its subclasses can describe the shared fields.
void RegisterEngineTypes(TypeRegistry& types) {
  types.Add<RectTransform>();
  types.Add<Canvas>();
  types.Add<CanvasGroup>();
  types.Add<RectMask>();
  types.Add<Image>();
  types.Add<Chart>();
  types.Add<Text>();
  types.Add<Button>();
  types.Add<Slider>();
  types.Add<InputField>();
  types.Add<ScrollRect>();
  types.Add<LayoutElement>();
  types.Add<HorizontalLayoutGroup>();
  types.Add<VerticalLayoutGroup>();
  types.Add<GridLayoutGroup>();
  types.Add<Camera>();
  types.Add<SpriteRenderer>();
  types.Add<BoxCollider2D>();
  types.Add<CircleCollider2D>();
  types.Add<Tappable>();
  types.Add<Animator>();
  types.Add<AudioSource>();
}

}  // namespace engine
