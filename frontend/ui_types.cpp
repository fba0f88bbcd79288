#include "frontend/ui_types.h"

#include "frontend/loader_logic.h"

namespace gigsmith {

void RegisterUiTypes(engine::TypeRegistry& types) { types.Add<LoaderLogic>(); }

}  // namespace gigsmith
