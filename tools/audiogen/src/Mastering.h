#pragma once

#include <cstdint>

#include "AudioBuffer.h"
#include "Biquad.h"
#include "Loudness.h"
#include "Score.h"

namespace audiogen {

// Everything stays below this peak, leaving the encoder room to overshoot.
constexpr double kPeakCeilingDb = -1.0;

void applyGain(StereoBuffer& buffer, double decibels);
void fadeIn(StereoBuffer& buffer, double seconds);
void fadeOut(StereoBuffer& buffer, double seconds);
void filterBuffer(StereoBuffer& buffer, FilterType type, double frequency, double q);

// Offline peak limiter: the gain ramps down ahead of each peak and recovers
// slowly after it, so loud moments are tamed without clicks.
void limitPeaks(StereoBuffer& buffer, double ceiling, double lookahead_seconds = 0.004, double release_seconds = 0.12);

struct NormaliseReport {
  double measured_before = 0.0;  // LUFS
  double measured_after = 0.0;
  double peak_after_db = 0.0;
};

// Brings the clip to its target loudness, then keeps its peaks under the ceiling.
NormaliseReport normaliseLoudness(StereoBuffer& buffer, const LoudnessTarget& target);

// The soft lo-fi character of a music track: a gentle top cut, a slow tape
// wobble and a faint crackle, all seeded.
void applyLofi(StereoBuffer& buffer, const LofiSettings& lofi, uint64_t seed);

}  // namespace audiogen
