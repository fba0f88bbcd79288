#pragma once

#include "EffectPatch.h"

#include <string_view>

namespace audiogen {

// Reads the .sfx text format (see docs/audio.md). Throws SourceError with the
// line number on the first mistake.
EffectPatch parseEffect(std::string_view text);

}  // namespace audiogen
