/*
 * Helpers that spare the panels their own null checks on buttons and components, and that find a
 * descendant by recursive search.
 */
#include "scene/panels/panel_util.h"

#include "core/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/ui/button.h"

namespace gigsmith::panels {

void SetInteractable(engine::Button* button, bool interactable) {
  if (button != nullptr) button->SetInteractable(interactable);
}

engine::GameObject* FindByName(const engine::GameObject& root, std::string_view name) {
  for (const auto& child : root.children()) {
    // A child is tested before its own subtree, and the root itself is not tested; among equal
    // names the first in this order wins.
    if (child->name() == name) return child.get();
    if (engine::GameObject* found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

GameManager* Manager() { return GameManager::Instance(); }

engine::GameObject* ObjectOf(const engine::Component* component) {
  return component != nullptr ? component->gameObject() : nullptr;
}

}  // namespace gigsmith::panels
