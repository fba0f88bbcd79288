#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Loudness.h"
#include "Mastering.h"

namespace audiogen {
namespace {

StereoBuffer tone(double hz, double amplitude, double seconds, bool both_channels = true) {
  StereoBuffer buffer(static_cast<size_t>(seconds * kSampleRate), kSampleRate);
  for (size_t i = 0; i < buffer.frames(); ++i) {
    float v =
        static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kSampleRate));
    buffer.left[i] = v;
    buffer.right[i] = both_channels ? v : 0.0f;
  }
  return buffer;
}

TEST(Loudness, MatchesTheReferenceSineLevels) {
  // A full-scale 997 Hz sine in one channel reads -3.01 LUFS by definition.
  EXPECT_NEAR(integratedLoudness(tone(997.0, 1.0, 3.0, false)), -3.01, 0.05);
  EXPECT_NEAR(integratedLoudness(tone(997.0, 1.0, 3.0)), 0.0, 0.05);
  EXPECT_NEAR(integratedLoudness(tone(997.0, 0.1, 3.0)), -20.0, 0.05);
}

TEST(Loudness, GatingIgnoresSilence) {
  StereoBuffer buffer = tone(997.0, 0.1, 3.0);
  buffer.resize(buffer.frames() * 3);  // two thirds silent
  // Ungated it would read -24.8; the blocks straddling the edge cost a little.
  EXPECT_NEAR(integratedLoudness(buffer), -20.0, 0.5);
}

TEST(Loudness, ShortBlipIsJudgedOverFourHundredMilliseconds) {
  // 100 ms of tone in a 400 ms window carries a quarter of the power: -6 dB.
  EXPECT_NEAR(maxMomentaryLoudness(tone(997.0, 0.1, 0.1)), -26.0, 0.2);
}

TEST(Mastering, NormalisingReachesTheTargetUnderTheCeiling) {
  StereoBuffer quiet = tone(440.0, 0.01, 2.0);
  NormaliseReport report = normaliseLoudness(quiet, {-20.0, LoudnessMeasure::Integrated});
  EXPECT_NEAR(report.measured_after, -20.0, 0.1);

  // Asking for more than the ceiling allows: the limiter holds the peaks.
  StereoBuffer loud = tone(440.0, 0.01, 2.0);
  report = normaliseLoudness(loud, {-6.0, LoudnessMeasure::Integrated});
  EXPECT_LE(peakLevel(loud), fromDecibels(kPeakCeilingDb) + 1e-6);
}

TEST(Mastering, LimiterLeavesQuietPassagesAlone) {
  StereoBuffer buffer = tone(440.0, 0.2, 2.0);
  for (size_t i = kSampleRate; i < kSampleRate + 200; ++i) buffer.left[i] = 1.5f;  // one loud spike
  limitPeaks(buffer, 0.9);
  EXPECT_LE(peakLevel(buffer), 0.9 + 1e-6);
  // Half a second before the spike nothing has changed.
  size_t i = kSampleRate / 2 + 17;
  EXPECT_FLOAT_EQ(buffer.right[i], static_cast<float>(0.2 * std::sin(2.0 * std::numbers::pi * 440.0 *
                                                                     static_cast<double>(i) / kSampleRate)));
}

}  // namespace
}  // namespace audiogen
