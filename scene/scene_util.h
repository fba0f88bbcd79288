#pragma once

// Small null-safe steps the scene's scripts share: a reference the scene left empty, or an
// index a save file holds, never crashes a panel.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/visibility.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
}  // namespace engine

namespace gigsmith::scene {

// Showing and hiding, as the engine gives them.
using engine::IsShown;
using engine::SetShown;
using engine::ShowAndRestart;

void PlaceAnimation(engine::Animator* animator, float normalized_time);
void SetSprite(engine::Image* image, const engine::SpriteRef& sprite);
void SetFill(engine::Image* image, float fraction);
void Play(engine::AudioSource* source);
// Names a skill in the tooltip of `object` (a chip whose icon is the skill's): the skill of the
// catalogue's code ("speed") by its name in the languages ("UI_SKILL_SPEED").
void NameSkillInTooltip(engine::GameObject* object, std::string_view skill_code);

// The entry at `index`, or null when the index is outside the list.
template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}
template <class T>
const T* AtValue(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace gigsmith::scene
