#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Biquad.h"
#include "Envelope.h"
#include "Loudness.h"
#include "Reverb.h"

namespace audiogen {

// A sound effect as written in a .sfx file: layers of simple synthesised
// sounds placed in time, optionally repeated or scattered, summed and set in a room.

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pink, Brown };
enum class SweepCurve { Linear, Exponential };

struct PitchSweep {
  double from_hz = 440.0;
  double to_hz = 440.0;
  double time = 0.0;  // seconds the sweep takes; 0: the whole sound
  SweepCurve curve = SweepCurve::Exponential;
};

struct FrequencyModulation {
  double ratio = 0.0;  // modulator frequency over carrier; 0: off
  double index_from = 0.0;
  double index_to = 0.0;
};

struct FilterSweep {
  FilterType type = FilterType::None;
  double from_hz = 1000.0;
  double to_hz = 1000.0;
  double q = 0.707;
};

struct Tremolo {
  double rate = 0.0;  // Hz; 0: off
  double depth = 0.0;
  bool random = false;  // smooth random wandering instead of a sine
};

struct Vibrato {
  double rate = 0.0;
  double cents = 0.0;
};

// How one written layer becomes several sounding copies.
struct Copies {
  int count = 1;
  double every = 0.0;    // seconds between repeats
  bool scatter = false;  // place copies at seeded random times over the clip instead
  double jitter = 0.0;   // seconds, either way
  double detune = 0.0;   // semitones, either way
  double vary = 0.0;     // decibels, either way
  double spread = 0.0;   // pan, either way
  double chance = 1.0;   // each copy sounds with this probability
};

struct EffectLayer {
  int line = 0;
  double at = 0.0;
  double length = 0.1;  // seconds held before the release
  Wave wave = Wave::Sine;
  double duty = 0.5;
  PitchSweep pitch;
  FrequencyModulation fm;
  EnvelopeShape envelope;
  FilterSweep filter;
  Tremolo tremolo;
  Vibrato vibrato;
  double gain_db = 0.0;
  double pan = 0.0;  // -1 left to 1 right
  Copies copies;
};

struct EffectPatch {
  std::string title;
  std::optional<double> length;  // seconds; required for loops
  bool loop = false;
  std::optional<LoudnessTarget> loudness;
  std::optional<uint64_t> seed;
  RoomSettings room;
  double lowpass_hz = 0.0;
  double highpass_hz = 0.0;
  std::vector<EffectLayer> layers;
};

}  // namespace audiogen
