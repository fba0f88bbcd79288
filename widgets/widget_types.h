#pragma once

#include "engine/core/type_registry.h"

namespace gigsmith {

// Registers the scene objects and widgets: the camera, the character, the room objects and
// their action panels, the shop offers and the computer window, the status widgets.
void RegisterWidgetTypes(engine::TypeRegistry& types);

}  // namespace gigsmith
