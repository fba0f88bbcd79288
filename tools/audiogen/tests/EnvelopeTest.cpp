#include <gtest/gtest.h>

#include <cmath>

#include "Envelope.h"

namespace audiogen {
namespace {

TEST(Envelope, LinearStagesReachTheirLevels) {
  EnvelopeShape shape{0.1, 0.2, 0.5, 0.4, EnvelopeCurve::Linear};
  Envelope envelope(shape, 1.0);
  EXPECT_DOUBLE_EQ(envelope.level(0.0), 0.0);
  EXPECT_NEAR(envelope.level(0.05), 0.5, 1e-9);  // halfway up
  EXPECT_NEAR(envelope.level(0.1), 1.0, 1e-9);   // top of the attack
  EXPECT_NEAR(envelope.level(0.2), 0.75, 1e-9);  // halfway down to sustain
  EXPECT_NEAR(envelope.level(0.6), 0.5, 1e-9);   // sustaining
  EXPECT_NEAR(envelope.level(1.2), 0.25, 1e-9);  // halfway through the release
  EXPECT_DOUBLE_EQ(envelope.level(1.4), 0.0);    // over
  EXPECT_DOUBLE_EQ(envelope.duration(), 1.4);
}

TEST(Envelope, ExponentialDecayFallsSixtyDecibelsInItsTime) {
  EnvelopeShape shape{0.0, 0.5, 0.0, 0.5, EnvelopeCurve::Exponential};
  Envelope envelope(shape, 2.0);
  EXPECT_NEAR(envelope.level(0.0), 1.0, 1e-9);
  EXPECT_NEAR(envelope.level(0.5), 0.001, 1e-6);
  EXPECT_GT(envelope.level(0.25), envelope.level(0.26));
}

TEST(Envelope, EarlyReleaseStartsFromTheLevelReached) {
  // Let go halfway through the attack: the release starts at 0.5, not at 1.
  EnvelopeShape shape{0.2, 0.0, 1.0, 0.1, EnvelopeCurve::Linear};
  Envelope envelope(shape, 0.1);
  EXPECT_NEAR(envelope.level(0.1), 0.5, 1e-9);
  EXPECT_NEAR(envelope.level(0.15), 0.25, 1e-9);
  EXPECT_DOUBLE_EQ(envelope.level(0.2), 0.0);
}

}  // namespace
}  // namespace audiogen
