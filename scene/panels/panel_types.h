#pragma once

#include "engine/core/type_registry.h"

namespace gigsmith {

// Registers the panels of research, the team and the investments.
void RegisterPanelTypes(engine::TypeRegistry& types);

}  // namespace gigsmith
