#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace gigsmith {

// What an icon-only button or a status display is, told after the pointer rests on it for
// half a second: the text of `key` in the current language and, when `shortcut` names a
// rebindable action ("map", "fullscreen"), its key in brackets. Put it on the button itself, or
// on a display whose own picture is a raycast target (the pointer then finds it there).
class Tooltip : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* kTypeName = "Tooltip";
  static void Reflect(engine::TypeBuilder<Tooltip>& type);

  std::string key;
  std::string shortcut;

  // The text shown: "Map (M)".
  std::string Text() const;

 protected:
  void OnDisable() override;
};

// Shows the tooltip of the element under the pointer once it has rested there for `delay`
// seconds (real time), beside the pointer and inside the screen; hides it when the pointer
// moves on or presses. One per scene, on an overlay canvas above the others; `box` is its
// frame (anchored at the canvas's top left) and `label` the text inside it.
class TooltipPresenter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TooltipPresenter";
  static void Reflect(engine::TypeBuilder<TooltipPresenter>& type);

  engine::RectTransform* box = nullptr;
  engine::Text* label = nullptr;
  float delay = 0.5f;

  // The tooltip under the pointer now, or null (the hovered element or one of its parents).
  static const Tooltip* Hovered();
  bool showing() const { return shown_ != nullptr; }

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void Hide();
  const Tooltip* candidate_ = nullptr;
  const Tooltip* shown_ = nullptr;
  float rested_ = 0.0f;
};

}  // namespace gigsmith
