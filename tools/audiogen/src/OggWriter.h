#pragma once

#include <cstdint>
#include <string>

#include "AudioBuffer.h"

namespace audiogen {

// Encodes the buffer as Ogg Vorbis (quality -0.1 to 1). The stream serial is
// given, not random, so the same audio always gives the same file.
void writeOggVorbis(const StereoBuffer& buffer, const std::string& path, float quality, uint32_t serial,
                    const std::string& title);

}  // namespace audiogen
