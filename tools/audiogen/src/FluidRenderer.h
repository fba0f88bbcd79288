#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AudioBuffer.h"
#include "Score.h"

namespace audiogen {

struct FluidOptions {
  std::string soundfont;
  int sample_rate = kSampleRate;
  double gain = 0.6;  // the synthesiser's default (0.2) is far too quiet; we normalise later anyway
  ReverbSettings reverb;
};

// Plays a Standard MIDI File through FluidSynth, driven by the sample clock (no
// audio device, no timer thread), for exactly `seconds` of output.
StereoBuffer renderMidiWithFluidSynth(const std::vector<uint8_t>& midi, double seconds, const FluidOptions& options);

}  // namespace audiogen
