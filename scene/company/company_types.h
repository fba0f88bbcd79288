#pragma once

#include "engine/core/type_registry.h"

namespace gigsmith {

// Registers the company's scene parts: the offices, the team's windows and the investments.
void RegisterCompanyTypes(engine::TypeRegistry& types);

}  // namespace gigsmith
