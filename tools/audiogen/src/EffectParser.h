#pragma once

#include <string_view>

#include "EffectPatch.h"

namespace audiogen {

// Reads the .sfx text format (see docs/audio.md). Throws SourceError with the
// line number on the first mistake.
EffectPatch parseEffect(std::string_view text);

}  // namespace audiogen
