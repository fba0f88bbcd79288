#pragma once

// Null-safe showing and hiding for the game's scripts: a reference the scene left empty never
// crashes a panel.

#include "engine/core/game_object.h"

namespace engine {

void SetShown(GameObject* object, bool shown);
// Shown means active in the scene: the object and all its parents.
bool IsShown(const GameObject* object);
// Shows the object and plays its animation (an Animator on it) from the beginning.
void ShowAndRestart(GameObject* object);

}  // namespace engine
