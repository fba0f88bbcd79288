#pragma once

#include <string_view>

#include "Score.h"

namespace audiogen {

// Reads the .score text format (see docs/audio.md). Throws SourceError with the
// line number on the first mistake.
Score parseScore(std::string_view text);

}  // namespace audiogen
