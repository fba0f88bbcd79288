#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class StateHash;
class TextShaper;

// What a graphic needs to add itself to a frame.
struct UiDrawContext {
  DrawList& out;
  TextShaper* shaper = nullptr;  // null: texts are left out
  int quality = 2;
};

// Something drawn in an interface rectangle: a picture or a text. Its colour multiplies by
// the tint a button's transition sets and by the alpha of the CanvasGroups above it.
// raycastTarget makes it catch the pointer (and so block what lies behind it); minQuality
// keeps an effect (a glow, a soft shadow) off below that quality level.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  int minQuality = 0;

  // Set by a Button (or anything else that shows states); multiplies the colour.
  Color tint{1.0f, 1.0f, 1.0f, 1.0f};

  void SetAlpha(float alpha) { color.a = alpha; }
  Color DrawColor(const UiNode& node) const { return WithAlpha(color * tint, node.alpha); }

  virtual void Emit(UiDrawContext& ctx, const UiNode& node) = 0;
  // Adds every value Emit draws from besides the node's place (a subclass adds its own).
  virtual void AddDrawState(StateHash& h) const;

 protected:
  template <class T>
  static void ReflectGraphic(TypeBuilder<T>& t) {
    t.template Field<Color>("color", &T::color)
        .template Field<bool>("raycastTarget", &T::raycastTarget)
        .template Field<int>("minQuality", &T::minQuality)
        .Op("SetAlpha", static_cast<void (T::*)(float)>(&T::SetAlpha));
  }
};

}  // namespace engine
