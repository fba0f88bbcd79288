#pragma once

#include "MidiFile.h"
#include "Score.h"

namespace audiogen {

constexpr int kTicksPerQuarter = 480;

// Maps a straight position in beats to its swung position: within each pair of
// units the first unit is stretched to `ratio` of the pair.
double swingBeats(double beats, double ratio, double unit);

// Lays the score's form out in time: sections in order, phrases repeated to
// fill their sections, swing and the seeded humanising applied.
MidiSong arrangeScore(const Score& score, uint64_t seed);

}  // namespace audiogen
