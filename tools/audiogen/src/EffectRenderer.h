#pragma once

#include <cstdint>

#include "AudioBuffer.h"
#include "EffectPatch.h"

namespace audiogen {

// Synthesises the patch. A looping patch comes out exactly `length` long and
// seamless: sounds running past the end continue at the start, and filters
// and the room are run twice round so their state matches at the seam.
StereoBuffer renderEffect(const EffectPatch& patch, uint64_t seed, int sample_rate = kSampleRate);

}  // namespace audiogen
