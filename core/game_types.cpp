/*
 * Adds the component types to the caller's registry, localisation manager before game manager.
 */
#include "core/game_types.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"

namespace gigsmith {

void RegisterGameTypes(engine::TypeRegistry& types) {
  types.Add<LocalizationManager>();
  types.Add<GameManager>();
}

}  // namespace gigsmith
