#pragma once

#include "engine/core/type_registry.h"

namespace gigsmith {

// Registers the component types of the manager's layer (the manager, the localisation manager).
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace gigsmith
