/*
 * Computes how many screen pixels a reference pixel covers, from the canvas's scale mode, the
 * player's chosen percentage and a global UI scale. The player's settings are file-wide and shared
 * by all canvases; changing them raises a stamp that callers can compare. ScaleFor combines the
 * three, while PlayerScaleFactor and EffectivePercent work only from their arguments.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/state_hash.h"

namespace engine {
namespace {
float g_ui_scale = 1.0f;
bool g_player_scale = false;
int g_player_percent = 0;
float g_pixel_density = 1.0f;
int g_stamp = 0;
constexpr float kAutoPercent = 125.0f;

// The largest scale at which the whole reference fits. A 1024 x 768 screen with 1280 x 720 gives
// min(0.8, 1.07) = 0.8. A reference side of zero or less is replaced by its default.
float ExpandScale(Vec2 screen, Vec2 reference) {
  const float rw = reference.x > 0.0f ? reference.x : 1280.0f;
  const float rh = reference.y > 0.0f ? reference.y : 720.0f;
  return std::min(screen.x / rw, screen.y / rh);
}

// The wanted screen pixels per reference pixel: automatic (0) at density 2 gives 1.25 * 2 = 2.5.
float Target(int percent, float pixel_density) {
  const float density = std::clamp(pixel_density, 1.0f, 4.0f);
  return (percent <= 0 ? kAutoPercent : static_cast<float>(percent)) / 100.0f * density;
}
}  // namespace

void Canvas::SetPlayerScale(int percent, float pixel_density) {
  // Repeating the same values leaves the stamp alone, so this can be called often without forcing
  // a new layout. After ClearPlayerScale the same values count as a change again.
  if (g_player_scale && g_player_percent == percent && g_pixel_density == pixel_density) return;
  g_player_scale = true;
  g_player_percent = percent;
  g_pixel_density = pixel_density;
  ++g_stamp;
}

void Canvas::ClearPlayerScale() {
  if (g_player_scale) ++g_stamp;
  g_player_scale = false;
}

int Canvas::player_scale_stamp() { return g_stamp; }
float Canvas::pixel_density() { return g_pixel_density; }

float Canvas::PlayerScaleFactor(Vec2 screen, Vec2 reference, int percent, float pixel_density) {
  const float fit = ExpandScale(screen, reference);
  if (fit <= 0.0f) return 1.0f;
  // On 2560 x 1440 with a 1280 x 720 reference the fit is 2; automatic at density 1 wants 1.25, so
  // the factor is 0.625. The cap at 1 means the player's scale can only shrink.
  return std::min(1.0f, Target(percent, pixel_density) / fit);
}

int Canvas::EffectivePercent(Vec2 screen, Vec2 reference, int percent, float pixel_density) {
  const float fit = ExpandScale(screen, reference);
  // The smaller of fit and wish is what gets drawn. At 150 % and density 1 on a 1280 x 720 screen
  // the fit of 1 wins, giving 100.
  const float drawn = std::min(fit, Target(percent, pixel_density));
  return static_cast<int>(std::lround(drawn / std::clamp(pixel_density, 1.0f, 4.0f) * 100.0f));
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("scaleMode", &Canvas::scaleMode)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("pixelsPerUnit", &Canvas::pixelsPerUnit);
}

float Canvas::ui_scale() { return g_ui_scale; }
void Canvas::set_ui_scale(float scale) { g_ui_scale = std::clamp(scale, 0.5f, 3.0f); }

// Covers the canvas's own settings only; the player's scale is tracked by its stamp instead.
void Canvas::AddLayoutState(StateHash& h) const {
  h.Add(referenceResolution), h.Add(scaleMode), h.Add(matchWidthOrHeight), h.Add(renderMode);
  h.Add(sortingOrder), h.Add(pixelsPerUnit);
}

void CanvasGroup::AddLayoutState(StateHash& h) const { h.Add(alpha), h.Add(interactable), h.Add(blocksRaycasts); }

float Canvas::ScaleFor(Vec2 screen) const {
  const float rw = referenceResolution.x > 0.0f ? referenceResolution.x : 1280.0f;
  const float rh = referenceResolution.y > 0.0f ? referenceResolution.y : 720.0f;
  const float kx = screen.x / rw, ky = screen.y / rh;
  float scale = 1.0f;
  switch (scaleMode) {
    case CanvasScaleMode::Expand:
      scale = std::min(kx, ky);
      break;
    case CanvasScaleMode::Shrink:
      scale = std::max(kx, ky);
      break;
    case CanvasScaleMode::Match: {
      const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
      // m = 0.5 give 1, where a plain average gives 1.25. The floor of 1e-6 keeps log2 away from
      // zero.
      scale = std::exp2(Lerp(std::log2(std::max(kx, 1e-6f)), std::log2(std::max(ky, 1e-6f)), m));
      break;
    }
    case CanvasScaleMode::ConstantPixelSize:
      scale = 1.0f;
      break;
  }
  // The factor is measured against the expand fit, whichever mode produced scale.
  if (g_player_scale && scaleMode != CanvasScaleMode::ConstantPixelSize)
    scale *= PlayerScaleFactor(screen, referenceResolution, g_player_percent, g_pixel_density);
  // The UI scale comes after the player's cap, so a value above 1 can push the canvas past the
  // fit. The floor keeps the result above zero even for an empty screen.
  return std::max(scale * g_ui_scale, 1e-4f);
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Op("SetAlpha", &CanvasGroup::SetAlpha)
      .Op("SetInteractable", &CanvasGroup::SetInteractable);
}

}  // namespace engine
