/*
 * Measures how loud a clip sounds, along with its sample peak, and converts between decibels and
 * linear gain. Samples are K-weighted and squared, averaged over overlapping 400 ms blocks, and
 * then either gated and averaged or searched for the loudest block. Silence is reported as a fixed
 * floor instead of minus infinity, so callers can compare and subtract results.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"

namespace audiogen {

namespace {

constexpr double kSilence = -120.0;

// Squared K-weighted samples of both channels summed, per frame.
std::vector<double> weightedPower(const StereoBuffer& buffer) {
  const double rate = buffer.sample_rate;
  // The two K-weighting stages, designed for any sample rate.
  double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  double q = 0.7071752369554196;
  double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  Biquad shelfL, shelfR;
  shelfL.setCoefficients((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                         2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
  // Copying shares the coefficients while each channel keeps its own filter state.
  shelfR = shelfL;
  k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  q = 0.5003270373238773;
  a0 = 1.0 + k / q + k * k;
  Biquad highL, highR;
  highL.setCoefficients(1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
  highR = highL;
  std::vector<double> power(buffer.frames());
  for (size_t i = 0; i < buffer.frames(); ++i) {
    double l = highL.process(shelfL.process(buffer.left[i]));
    double r = highR.process(shelfR.process(buffer.right[i]));
    power[i] = l * l + r * r;
  }
  return power;
}

// A mean power of 0.01 gives -20.691 LUFS. Zero power has no logarithm and takes the floor.
double blockLoudness(double meanPower) { return meanPower > 0.0 ? -0.691 + 10.0 * std::log10(meanPower) : kSilence; }

// Mean power of 400 ms blocks overlapping by 75 %. A clip shorter than one
// block counts as one block padded with silence.
std::vector<double> blockPowers(const StereoBuffer& buffer) {
  std::vector<double> power = weightedPower(buffer);
  const size_t block = static_cast<size_t>(0.4 * buffer.sample_rate);
  const size_t hop = block / 4;
  // With running totals, each block's sum is a single subtraction, however much the blocks
  // overlap.
  std::vector<double> prefix(power.size() + 1, 0.0);
  for (size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
  std::vector<double> blocks;
  if (power.size() <= block) {
    // Dividing by the full block length is what pads with silence: a steady 0.1 s sound reads
    // about 6 dB lower than it would over 400 ms.
    blocks.push_back(prefix.back() / static_cast<double>(block));
    return blocks;
  }
  // Only whole blocks count, so a remainder shorter than one hop at the end is not measured.
  for (size_t start = 0; start + block <= power.size(); start += hop) {
    blocks.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
  }
  return blocks;
}

}  // namespace

double integratedLoudness(const StereoBuffer& buffer) {
  std::vector<double> blocks = blockPowers(buffer);
  // Averages power rather than decibels over the blocks above the gate, and returns zero if none
  // pass.
  auto gatedMean = [&](double gate) {
    double sum = 0.0;
    size_t count = 0;
    for (double p : blocks) {
      if (blockLoudness(p) > gate) {
        sum += p;
        ++count;
      }
    }
    return count ? sum / static_cast<double>(count) : 0.0;
  };
  double absolute = gatedMean(-70.0);
  if (absolute <= 0.0) return kSilence;
  // The second gate sits 10 LU below the first mean, so pauses do not pull the result down: a
  // first mean of -20 drops blocks at or below -30. The loudest block is at least as loud as that
  // mean, so something always passes.
  return blockLoudness(gatedMean(blockLoudness(absolute) - 10.0));
}

double maxMomentaryLoudness(const StereoBuffer& buffer) {
  double loudest = kSilence;
  for (double p : blockPowers(buffer)) loudest = std::max(loudest, blockLoudness(p));
  return loudest;
}

double measureLoudness(const StereoBuffer& buffer, LoudnessMeasure measure) {
  return measure == LoudnessMeasure::Integrated ? integratedLoudness(buffer) : maxMomentaryLoudness(buffer);
}

double peakLevel(const StereoBuffer& buffer) {
  float peak = 0.0f;
  for (size_t i = 0; i < buffer.frames(); ++i) {
    peak = std::max({peak, std::abs(buffer.left[i]), std::abs(buffer.right[i])});
  }
  return peak;
}

double toDecibels(double linear) { return linear > 0.0 ? 20.0 * std::log10(linear) : kSilence; }
double fromDecibels(double decibels) { return std::pow(10.0, decibels / 20.0); }

}  // namespace audiogen
