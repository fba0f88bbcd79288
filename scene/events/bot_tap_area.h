#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"

namespace gigsmith {

// The bot's hit area in the world: it sits beside the bot's 2D collider, so the event system
// hands it a press on the bot through the main camera, and only when no part of the interface
// is in front. It reacts to the press itself, not to a press and release: the bot keeps
// walking, and a tap must not miss it by the step it took meanwhile.
class BotTapArea : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* kTypeName = "BotTapArea";
  static void Reflect(engine::TypeBuilder<BotTapArea>&) {}

  // Set by the controller that collects the bonus.
  std::function<void()> onPress;

  void OnPointerDown(const engine::PointerEvent&) override {
    if (onPress) onPress();
  }

 protected:
  void OnDisable() override;
};

}  // namespace gigsmith
