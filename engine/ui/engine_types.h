#pragma once

#include "engine/core/type_registry.h"

namespace engine {

// Registers the engine's own component types (layout, images, labels, buttons, sprites...).
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
