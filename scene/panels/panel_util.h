#pragma once

// Null-safe steps the panels share: a reference the scene left empty, or an index a save
// file holds, never crashes a panel.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/visibility.h"

namespace engine {
class Button;
class Component;
class Image;
}  // namespace engine

namespace gigsmith {
class GameManager;
}

namespace gigsmith::panels {

// Showing and hiding, as the engine gives them.
using engine::IsShown;
using engine::SetShown;
using engine::ShowAndRestart;

void SetInteractable(engine::Button* button, bool interactable);

// The first descendant of that name, depth first, or null.
engine::GameObject* FindByName(const engine::GameObject& root, std::string_view name);

// The running manager, or null (a panel shown outside a game).
GameManager* Manager();

// The object a component sits on, or null.
engine::GameObject* ObjectOf(const engine::Component* component);

// The entry at `index`, or null when the index is outside the list.
template <class T>
const T* AtIndex(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}
template <class T>
T* AtIndex(std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace gigsmith::panels
