#pragma once

#include "engine/core/script_hooks.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Image;

enum class ButtonTransition { None, Tint, Sprite };
template <>
struct EnumNames<ButtonTransition> {
  static constexpr std::array<std::pair<const char*, ButtonTransition>, 3> kNames{{
      {"none", ButtonTransition::None},
      {"tint", ButtonTransition::Tint},
      {"sprite", ButtonTransition::Sprite},
  }};
};

enum class ButtonState { Normal, Highlighted, Pressed, Disabled };
enum class ButtonPreview { Off, Normal, Highlighted, Pressed, Disabled };
template <>
struct EnumNames<ButtonPreview> {
  static constexpr std::array<std::pair<const char*, ButtonPreview>, 5> kNames{{
      {"off", ButtonPreview::Off},
      {"normal", ButtonPreview::Normal},
      {"highlighted", ButtonPreview::Highlighted},
      {"pressed", ButtonPreview::Pressed},
      {"disabled", ButtonPreview::Disabled},
  }};
};

// A pressable element. A click (press and release on it, no drag) runs onClick while it is
// interactable: its own flag and every CanvasGroup above it. Its look follows the state:
// with the tint transition the target graphic (its own Image or Text unless targetGraphic
// names another) is multiplied by normalColor, highlightedColor (pointer over it),
// pressedColor or disabledColor, fading over fadeDuration; with the sprite transition the
// target image shows highlightedSprite, pressedSprite or disabledSprite. previewState pins
// a look (the widget gallery).
class Button : public Component, public Clickable, public PointerHandler {
 public:
  static constexpr const char* kTypeName = "Button";
  static void Reflect(TypeBuilder<Button>& t);

  bool interactable = true;
  Graphic* targetGraphic = nullptr;
  ButtonTransition transition = ButtonTransition::Tint;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.93f, 0.93f, 0.93f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.66f, 0.66f, 0.66f, 0.6f};
  float fadeDuration = 0.1f;
  SpriteRef highlightedSprite;
  SpriteRef pressedSprite;
  SpriteRef disabledSprite;
  ButtonPreview previewState = ButtonPreview::Off;
  EventBinding onClick;

  // Clickable: the runner's `click` and the gallery use these.
  bool IsInteractable() const override;
  void Click() override;

  void SetInteractable(bool value) { interactable = value; }
  ButtonState state() const;
  Color TintFor(ButtonState s) const;
  // The colour the target graphic is multiplied by right now.
  Color current_tint() const { return tint_; }

  void OnPointerEnter(const PointerEvent&) override {
    hovered_ = true;
    Refresh(false);
  }
  void OnPointerExit(const PointerEvent&) override {
    hovered_ = false;
    Refresh(false);
  }
  void OnPointerDown(const PointerEvent&) override {
    pressed_ = true;
    Refresh(false);
  }
  void OnPointerUp(const PointerEvent&) override {
    pressed_ = false;
    Refresh(false);
  }
  void OnPointerClick(const PointerEvent&) override { Click(); }

  std::string DebugText() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  void Refresh(bool instant);
  Graphic* Target() const;
  Image* TargetImage() const;

  bool hovered_ = false;
  bool pressed_ = false;
  Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
  Color tint_from_{1.0f, 1.0f, 1.0f, 1.0f};
  float fade_t_ = 1.0f;
  SpriteRef normal_sprite_;
  bool normal_sprite_known_ = false;
};

}  // namespace engine
