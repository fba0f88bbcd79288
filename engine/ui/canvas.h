#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/ui_types.h"

namespace engine {

class StateHash;

enum class CanvasScaleMode { Expand, Shrink, Match, ConstantPixelSize };
template <>
struct EnumNames<CanvasScaleMode> {
  static constexpr std::array<std::pair<const char*, CanvasScaleMode>, 4> kNames{{
      {"expand", CanvasScaleMode::Expand},
      {"shrink", CanvasScaleMode::Shrink},
      {"match", CanvasScaleMode::Match},
      {"constant", CanvasScaleMode::ConstantPixelSize},
  }};
};

enum class CanvasRenderMode { Overlay, World };
template <>
struct EnumNames<CanvasRenderMode> {
  static constexpr std::array<std::pair<const char*, CanvasRenderMode>, 2> kNames{{
      {"overlay", CanvasRenderMode::Overlay},
      {"world", CanvasRenderMode::World},
  }};
};

// The root of an interface tree. Its children are laid out in reference pixels and scaled to
// the screen:
//   expand  (default) the whole reference rectangle stays visible; the canvas grows along the
//           longer axis, so 4:3 gets a taller and 21:9 a wider canvas than 1280 x 720;
//   shrink  the reference rectangle covers the screen (parts may fall outside);
//   match   blends the width and height ratios logarithmically by matchWidthOrHeight
//           (0 follows the width, 1 the height);
//   constant  one reference pixel is one screen pixel times the UI scale.
// A world canvas stands in the scene like a sprite: referenceResolution is its size in
// canvas pixels, pixelsPerUnit of them make one world unit, centred on its object; it is
// drawn with the sprites by sortingOrder and seen through the main camera.
// Overlay canvases are drawn above the world, lowest sortingOrder first.
class Canvas : public Component {
 public:
  static constexpr const char* kTypeName = "Canvas";
  static void Reflect(TypeBuilder<Canvas>& t);

  Vec2 referenceResolution{1280.0f, 720.0f};
  CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
  float matchWidthOrHeight = 0.5f;
  CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
  int sortingOrder = 0;
  float pixelsPerUnit = 100.0f;

  // Screen pixels per reference pixel for an overlay canvas on a screen of this size.
  float ScaleFor(Vec2 screen) const;
  void AddLayoutState(StateHash& h) const;
  // A user preference multiplying every overlay canvas (accessibility, large monitors).
  static float ui_scale();
  static void set_ui_scale(float scale);

  // The player's interface scale, once the application has set one. 100 % draws a
  // reference pixel as one point of the display (pixel_density screen pixels: 1 on a common
  // monitor, 2 on a high-DPI one); 0 is automatic, at most 125 % of that. Either way the
  // reference rectangle always fits the screen (the scale never exceeds what the scale mode
  // gives), so a small window shows the whole interface smaller, and a large one shows more
  // room around it rather than ever larger buttons.
  static void SetPlayerScale(int percent, float pixel_density);
  static void ClearPlayerScale();
  static float pixel_density();
  // The factor (at most 1) the player's scale applies to a canvas's own scale on a screen.
  static float PlayerScaleFactor(Vec2 screen, Vec2 reference, int percent, float pixel_density);
  // The scale in percent of the display's points that a reference pixel ends up drawn at.
  static int EffectivePercent(Vec2 screen, Vec2 reference, int percent, float pixel_density);
  // Changes with every change of the player's scale (the layout is then made anew).
  static int player_scale_stamp();

  // From the last layout pass: the canvas's size in reference pixels and its scale.
  Vec2 size() const { return size_; }
  float scale() const { return scale_; }

 private:
  friend class UiFrame;
  Vec2 size_{};
  float scale_ = 1.0f;
};

// Fades and locks a whole branch of the interface: alpha multiplies every picture and text
// below it, interactable false makes its buttons and fields refuse input, blocksRaycasts
// false lets the pointer pass through to what lies behind.
class CanvasGroup : public Component {
 public:
  static constexpr const char* kTypeName = "CanvasGroup";
  static void Reflect(TypeBuilder<CanvasGroup>& t);

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  void SetAlpha(float a) { alpha = a; }
  void SetInteractable(bool v) { interactable = v; }
  void AddLayoutState(StateHash& h) const;
};

// Clips the pictures and texts of its descendants to its own rectangle, and keeps the pointer
// from reaching the parts outside it (a scroll view's viewport).
class RectMask : public Component {
 public:
  static constexpr const char* kTypeName = "RectMask";
  static void Reflect(TypeBuilder<RectMask>&) {}
};

}  // namespace engine
