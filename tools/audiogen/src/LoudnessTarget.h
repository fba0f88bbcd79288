#pragma once

#include "Loudness.h"
#include "SourceLines.h"

namespace audiogen {

// Reads "loudness -18 [measure=integrated|momentary]", shared by both source formats.
LoudnessTarget parseLoudnessTarget(const SourceLine& line, LoudnessMeasure fallback);

}  // namespace audiogen
