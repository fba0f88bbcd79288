/*
 * Turns pointer events and interactable flags into a button state, and that state into a tint or
 * sprite on the target graphic. Pointer events set hovered_ and pressed_ and call Refresh, which
 * starts a fade or swaps the sprite; Update then advances the fade and catches state changes that
 * came without an event. The two share tint_, tint_from_ and fade_t_, where a fade_t_ of 1 means
 * no fade is running.
 */
#include "engine/ui/button.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("transition", &Button::transition)
      .Field("normalColor", &Button::normalColor)
      .Field("highlightedColor", &Button::highlightedColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("fadeDuration", &Button::fadeDuration)
      .Field("highlightedSprite", &Button::highlightedSprite)
      .Field("pressedSprite", &Button::pressedSprite)
      .Field("disabledSprite", &Button::disabledSprite)
      .Field("previewState", &Button::previewState)
      .Field("onClick", &Button::onClick)
      .Op("SetInteractable", &Button::SetInteractable)
      .Op("Click", &Button::Click);
}

// Walks from the button's own object up to the root, so a group on the same object counts too.
// Disabled groups are ignored. Whether the button itself is enabled is not tested here; Click adds
// that check.
bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* o = gameObject(); o != nullptr; o = o->parent())
    if (const auto* group = o->GetComponent<CanvasGroup>();
        group != nullptr && group->enabled() && !group->interactable)
      return false;
  return true;
}

void Button::Click() {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

// A pinned preview wins over the real state but changes only the look: Click still asks
// IsInteractable.
ButtonState Button::state() const {
  switch (previewState) {
    case ButtonPreview::Normal:
      return ButtonState::Normal;
    case ButtonPreview::Highlighted:
      return ButtonState::Highlighted;
    case ButtonPreview::Pressed:
      return ButtonState::Pressed;
    case ButtonPreview::Disabled:
      return ButtonState::Disabled;
    case ButtonPreview::Off:
      break;
  }
  if (!IsInteractable()) return ButtonState::Disabled;
  // A button held while the pointer has slid off it shows Highlighted, and returns to Pressed if
  // the pointer comes back.
  if (pressed_ && hovered_) return ButtonState::Pressed;
  if (hovered_ || pressed_) return ButtonState::Highlighted;
  return ButtonState::Normal;
}

Color Button::TintFor(ButtonState s) const {
  switch (s) {
    case ButtonState::Normal:
      return normalColor;
    case ButtonState::Highlighted:
      return highlightedColor;
    case ButtonState::Pressed:
      return pressedColor;
    case ButtonState::Disabled:
      return disabledColor;
  }
  return normalColor;
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic : gameObject()->GetComponent<Graphic>(); }

Image* Button::TargetImage() const { return dynamic_cast<Image*>(Target()); }

void Button::Awake() {
  // Remembers the original sprite before Refresh can replace it, since the image's own sprite
  // field is what gets overwritten.
  if (Image* image = TargetImage()) {
    normal_sprite_ = image->sprite;
    normal_sprite_known_ = true;
  }
}

void Button::OnEnable() { Refresh(true); }

void Button::OnDisable() {
  EventSystem::Forget(this);
  // Cleared so that a button enabled again does not start out hovered or pressed.
  hovered_ = pressed_ = false;
  // A button under the pointer when its scene closes must not stay the event system's.
  EventSystem::Forget(this);
  // Writes the graphic directly and leaves tint_ alone; the instant Refresh in OnEnable sets tint_
  // again.
  if (Graphic* g = Target(); g && transition == ButtonTransition::Tint) g->tint = normalColor;
}

void Button::Refresh(bool instant) {
  const ButtonState s = state();
  Graphic* g = Target();
  if (g == nullptr) return;
  if (transition == ButtonTransition::Tint) {
    const Color target = TintFor(s);
    if (instant || fadeDuration <= 0.0f) {
      tint_ = target;
      fade_t_ = 1.0f;
    } else if (!(target == tint_)) {
      // The fade starts from the colour shown now, so reversing halfway through a fade causes no
      // jump.
      tint_from_ = tint_;
      fade_t_ = 0.0f;
    }
    g->tint = tint_;
  } else if (transition == ButtonTransition::Sprite) {
    Image* image = TargetImage();
    if (image == nullptr) return;
    // Covers a target image that Awake did not find, for instance one assigned later.
    if (!normal_sprite_known_) {
      normal_sprite_ = image->sprite;
      normal_sprite_known_ = true;
    }
    // A state without a sprite of its own falls back to the normal one. As Update repeats this
    // each frame, a sprite set on the image from outside is overwritten.
    const SpriteRef* pick = &normal_sprite_;
    if (s == ButtonState::Highlighted && !highlightedSprite.empty()) pick = &highlightedSprite;
    if (s == ButtonState::Pressed && !pressedSprite.empty()) pick = &pressedSprite;
    if (s == ButtonState::Disabled && !disabledSprite.empty()) pick = &disabledSprite;
    image->sprite = *pick;
  }
}

void Button::Update(float) {
  if (transition == ButtonTransition::Sprite) {
    Refresh(true);
    return;
  }
  if (transition != ButtonTransition::Tint) return;
  const Color target = TintFor(state());
  Graphic* g = Target();
  if (g == nullptr) return;
  // Starts a fade only when none is running. During a fade the target is read afresh each frame,
  // so a change then bends the running fade instead of restarting it.
  if (!(target == tint_) && fade_t_ >= 1.0f) {  // the state changed without an event (interactable)
    tint_from_ = tint_;
    // A zero duration goes straight to the end, which also keeps it out of the division below.
    fade_t_ = fadeDuration > 0.0f ? 0.0f : 1.0f;
    if (fade_t_ >= 1.0f) tint_ = target;
  }
  if (fade_t_ < 1.0f) {
    // With fadeDuration 0.1 and frames of 0.02 s, each frame adds 0.2 and the fade ends after
    // about five.
    fade_t_ = std::min(1.0f, fade_t_ + Time().unscaled_delta_time / fadeDuration);
    tint_ = LerpColor(tint_from_, target, fade_t_);
  }
  g->tint = tint_;
}

std::string Button::DebugText() const { return IsInteractable() ? "interactable" : "not interactable"; }

}  // namespace engine
