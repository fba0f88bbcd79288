#pragma once

#include "engine/core/scene.h"

namespace gigsmith {

// The game scene's controller object and the operation that pays the time away; resolved by
// name on every return, so the payment works as soon as the scene binds it.
inline constexpr const char* kGameControllerObject = "GameController";
inline constexpr const char* kOfflineEarningsOperation = "GetOfflineEarnings";

// On the return from the background: when the game scene is open, its controller pays the
// time spent away (the same check as at the scene's start, against the last save's date).
// Nothing happens in the other scenes or while the operation is not there.
void PayTimeAway(engine::SceneManager& scenes);

}  // namespace gigsmith
