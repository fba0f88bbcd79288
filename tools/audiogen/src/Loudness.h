#pragma once

#include "AudioBuffer.h"

namespace audiogen {

// Loudness after ITU-R BS.1770 (K-weighted, LUFS). Long clips are matched by
// their gated integrated loudness; short one-shots by their loudest 400 ms
// window, which is what the ear judges a single blip by.
enum class LoudnessMeasure { Integrated, Momentary };

struct LoudnessTarget {
  double lufs = -20.0;
  LoudnessMeasure measure = LoudnessMeasure::Integrated;
};

double integratedLoudness(const StereoBuffer& buffer);
double maxMomentaryLoudness(const StereoBuffer& buffer);
double measureLoudness(const StereoBuffer& buffer, LoudnessMeasure measure);
double peakLevel(const StereoBuffer& buffer);  // linear, largest absolute sample

double toDecibels(double linear);
double fromDecibels(double decibels);

}  // namespace audiogen
