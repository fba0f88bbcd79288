#pragma once

#include "engine/core/type_registry.h"

namespace gigsmith {

// Registers the component types of the game's scenes: controllers, panels and widgets.
void RegisterUiTypes(engine::TypeRegistry& types);

}  // namespace gigsmith
