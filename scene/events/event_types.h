#pragma once

#include "engine/core/type_registry.h"

namespace gigsmith {

// Registers the office's surprises and the welcome back.
void RegisterEventTypes(engine::TypeRegistry& types);

}  // namespace gigsmith
