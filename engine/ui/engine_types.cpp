#include "engine/ui/engine_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry&) {}

}  // namespace engine
