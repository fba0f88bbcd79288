#pragma once

#include <vector>

#include "AudioBuffer.h"

namespace audiogen {

struct RoomSettings {
  double mix = 0.0;  // wet level added to the dry sound; 0: off
  double room = 0.5;
  double damp = 0.5;
};

// A small stereo room after the classic Schroeder-Moorer design (eight damped
// combs, four all-passes per side), enough to set effects in a space.
void addReverb(StereoBuffer& buffer, const RoomSettings& room);

}  // namespace audiogen
