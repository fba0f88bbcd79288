#pragma once

#include "engine/core/type_registry.h"

namespace gigsmith {

// The component types of the player's own product in the game scene.
void RegisterProductTypes(engine::TypeRegistry& types);

}  // namespace gigsmith
