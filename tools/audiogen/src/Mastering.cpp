/*
 * Finishing steps that work in place on a stereo buffer: gain, fades, filtering, peak limiting,
 * loudness normalising and a lo-fi treatment. Normalising measures the clip, applies one gain to
 * reach the target and then limits the peaks, reporting levels from before and after. The lo-fi
 * chain adds pitch wobble, a lowpass and crackle in that order, with random parts derived from the
 * caller's seed.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Random.h"

namespace audiogen {

void applyGain(StereoBuffer& buffer, double decibels) {
  const float gain = static_cast<float>(fromDecibels(decibels));
  for (size_t i = 0; i < buffer.frames(); ++i) {
    buffer.left[i] *= gain;
    buffer.right[i] *= gain;
  }
}

void fadeIn(StereoBuffer& buffer, double seconds) {
  size_t n = std::min(buffer.frames(), static_cast<size_t>(seconds * buffer.sample_rate));
  for (size_t i = 0; i < n; ++i) {
    float g =
        static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(n)));
    buffer.left[i] *= g;
    buffer.right[i] *= g;
  }
}

void fadeOut(StereoBuffer& buffer, double seconds) {
  size_t n = std::min(buffer.frames(), static_cast<size_t>(seconds * buffer.sample_rate));
  size_t start = buffer.frames() - n;
  for (size_t i = 0; i < n; ++i) {
    // Counting from i + 1 makes the last sample exactly zero, so the clip ends without a step.
    double x = static_cast<double>(i + 1) / static_cast<double>(n);
    float g = static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    buffer.left[start + i] *= g;
    buffer.right[start + i] *= g;
  }
}

void filterBuffer(StereoBuffer& buffer, FilterType type, double frequency, double q) {
  Biquad left, right;
  left.set(type, frequency, q, buffer.sample_rate);
  // Each channel needs its own filter memory, so the configured filter is copied rather than
  // shared.
  right = left;
  for (size_t i = 0; i < buffer.frames(); ++i) {
    buffer.left[i] = left.process(buffer.left[i]);
    buffer.right[i] = right.process(buffer.right[i]);
  }
}

void limitPeaks(StereoBuffer& buffer, double ceiling, double lookahead_seconds, double release_seconds) {
  const size_t n = buffer.frames();
  // An empty buffer must leave here, since n - 1 below would wrap round.
  if (n == 0) return;
  std::vector<float> gain(n);
  for (size_t i = 0; i < n; ++i) {
    float level = std::max(std::abs(buffer.left[i]), std::abs(buffer.right[i]));
    // The gain each frame needs on its own: a level of 2 against a ceiling of 1 gives 0.5. Both
    // channels share it, which keeps the stereo image still. The passes below only ever lower it.
    gain[i] = level > ceiling ? static_cast<float>(ceiling / level) : 1.0f;
  }
  // Backwards: reach each dip by a straight ramp over the lookahead.
  const float attackStep =
      1.0f / static_cast<float>(std::max<size_t>(1, static_cast<size_t>(lookahead_seconds * buffer.sample_rate)));
  // The step would cover a full drop from 1 to 0 in the lookahead time, so shallower dips start
  // later: with a 240-sample lookahead, a dip to 0.5 begins 120 samples ahead.
  for (size_t i = n - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + attackStep);
  // Forwards: recover slowly after it.
  const float releaseStep =
      1.0f / static_cast<float>(std::max<size_t>(1, static_cast<size_t>(release_seconds * buffer.sample_rate)));
  for (size_t i = 1; i < n; ++i) gain[i] = std::min(gain[i], gain[i - 1] + releaseStep);
  const float hard = static_cast<float>(ceiling);
  for (size_t i = 0; i < n; ++i) {
    // The clamp catches float rounding that could land just over the ceiling.
    buffer.left[i] = std::clamp(buffer.left[i] * gain[i], -hard, hard);
    buffer.right[i] = std::clamp(buffer.right[i] * gain[i], -hard, hard);
  }
}

NormaliseReport normaliseLoudness(StereoBuffer& buffer, const LoudnessTarget& target) {
  NormaliseReport report;
  report.measured_before = measureLoudness(buffer, target.measure);
  // A nearly silent clip is left alone; raising one from the -120 floor to -20 would take 100 dB
  // of gain.
  if (report.measured_before > -100.0) applyGain(buffer, target.lufs - report.measured_before);
  limitPeaks(buffer, fromDecibels(kPeakCeilingDb));
  // Measured again because limiting can pull the loudness below the target.
  report.measured_after = measureLoudness(buffer, target.measure);
  report.peak_after_db = toDecibels(peakLevel(buffer));
  return report;
}

namespace {

// Smooth random movement between seeded points, for drifts and wobbles.
class Drift {
 public:
  Drift(uint64_t seed, double rate) : seed_(seed), rate_(rate) {}
  double at(double t) const {
    double x = t * rate_;
    double k = std::floor(x);
    double f = x - k;
    double a = hashNoise(seed_, static_cast<uint64_t>(k));
    double b = hashNoise(seed_, static_cast<uint64_t>(k) + 1);
    double s = 0.5 - 0.5 * std::cos(std::numbers::pi * f);
    return a + (b - a) * s;
  }

 private:
  uint64_t seed_;
  double rate_;
};

void addWobble(StereoBuffer& buffer, double depth_ms, uint64_t seed) {
  const double rate = buffer.sample_rate;
  const double depth = depth_ms * 0.001 * rate;
  const size_t n = buffer.frames();
  Drift drift(seed, 0.7);
  // Reads lie behind the write position, where the buffer has already been overwritten, so they
  // need an untouched copy.
  StereoBuffer dry = buffer;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    double mod = 0.6 * std::sin(2.0 * std::numbers::pi * 0.33 * t) + 0.4 * drift.at(t);
    // The weights 0.6 and 0.4 keep mod within -1 to 1 as long as the noise is, so the delay runs
    // from 0 to twice the depth and does not read ahead. A depth of 1 ms at 48 kHz gives 0 to 96
    // samples.
    double read = static_cast<double>(i) - depth * (1.0 + mod);
    if (read < 0.0) read = 0.0;
    size_t k = static_cast<size_t>(read);
    double f = read - static_cast<double>(k);
    size_t k1 = std::min(k + 1, n - 1);
    buffer.left[i] = static_cast<float>(dry.left[k] * (1.0 - f) + dry.left[k1] * f);
    buffer.right[i] = static_cast<float>(dry.right[k] * (1.0 - f) + dry.right[k1] * f);
  }
}

void addCrackle(StereoBuffer& buffer, double level_db, uint64_t seed) {
  double sum = 0.0;
  for (size_t i = 0; i < buffer.frames(); ++i)
    sum += buffer.left[i] * buffer.left[i] + buffer.right[i] * buffer.right[i];
  // Crackle is set relative to the clip's own RMS level, so a silent clip gets none. The lower
  // bound of 1 avoids dividing by zero for an empty buffer.
  double rms = std::sqrt(sum / std::max<double>(1.0, 2.0 * static_cast<double>(buffer.frames())));
  const double level = rms * fromDecibels(level_db);
  Random random(seed);
  Biquad toneL, toneR;
  toneL.set(FilterType::Bandpass, 3200.0, 0.8, buffer.sample_rate);
  toneR = toneL;
  // Dust: a few soft ticks a second, each a tiny decaying burst.
  const double ticksPerSecond = 5.0;
  double envL = 0.0, envR = 0.0;
  // Per-sample factor that lets a tick fade to about 37 % in 1.5 ms.
  const double decay = std::exp(-1.0 / (0.0015 * buffer.sample_rate));
  for (size_t i = 0; i < buffer.frames(); ++i) {
    // The chance per sample is scaled by the sample rate, so ticks average five a second at any
    // rate.
    if (random.unit() < ticksPerSecond / buffer.sample_rate) {
      // Squaring the random value makes most ticks faint, with a few nearing six times the level.
      double strength = level * 6.0 * std::pow(random.unit(), 2.0);
      if (random.unit() < 0.5)
        envL += strength;
      else
        envR += strength;
    }
    double hissL = random.around(1.0) * level * 0.15;
    double hissR = random.around(1.0) * level * 0.15;
    float nl = static_cast<float>(random.around(1.0) * envL + hissL);
    float nr = static_cast<float>(random.around(1.0) * envR + hissR);
    buffer.left[i] += toneL.process(nl);
    buffer.right[i] += toneR.process(nr);
    envL *= decay;
    envR *= decay;
  }
}

}  // namespace

void applyLofi(StereoBuffer& buffer, const LofiSettings& lofi, uint64_t seed) {
  if (lofi.wobble_ms > 0.0) addWobble(buffer, lofi.wobble_ms, seed ^ 0x5151);
  if (lofi.lowpass_hz > 0.0) filterBuffer(buffer, FilterType::Lowpass, lofi.lowpass_hz, 0.6);
  // Crackle is on only for a negative level. It comes after the lowpass, which therefore does not
  // dull it.
  if (lofi.crackle_db < 0.0) addCrackle(buffer, lofi.crackle_db, seed ^ 0xC4AC);
}

}  // namespace audiogen
