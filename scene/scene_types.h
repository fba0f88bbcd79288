#pragma once

#include "engine/core/type_registry.h"

namespace gigsmith {

// Registers the game scene's controller, its panels and their helpers.
void RegisterSceneTypes(engine::TypeRegistry& types);

}  // namespace gigsmith
