/*
 * Feeds small effect scripts through parseEffect and renderEffect and checks the resulting samples
 * or the error raised. The loop tests compare the jump from last sample to first with the largest
 * step inside the clip, since a loop that joins well has no bigger jump at its seam. Other tests
 * cover repeatability by seed, the length of one-shot clips, and the line and message of errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EffectParser.h"
#include "EffectRenderer.h"
#include "Loudness.h"
#include "SourceError.h"

namespace audiogen {
namespace {

// Mixes steady beds with sounds that cross the seam: the last layer starts at 1.9 s and lasts at
// least 0.3 s, so it runs past the 2 s end.
const char* const kLoop = R"(
length 2
loop on
reverb mix=0.3
layer              # a bed: filtered noise breathing slowly
  length 2
  wave pink
  filter lowpass 900
  tremolo rate=0.9 depth=0.6 shape=random
end
layer              # a voice-like buzz, wandering in pitch
  length 2
  wave saw
  pitch 123
  vibrato rate=0.7 cents=150
  filter bandpass 700 q=2
end
layer              # chirps, some running over the seam
  length 0.2
  wave sine
  pitch 2000 -> 3000
  envelope attack=0.01 decay=0.2 sustain=0 release=0.2
  scatter count=6 detune=2 vary=3
end
layer
  at 1.9
  length 0.3
  wave triangle
  pitch A4
  envelope attack=0.01 release=0.1
end
)";

// Biggest jump between neighbouring samples, the yardstick for a seam; a buffer with fewer than
// two samples gives 0.
double largestStep(const std::vector<float>& x) {
  double step = 0.0;
  for (size_t i = 1; i < x.size(); ++i) step = std::max(step, static_cast<double>(std::abs(x[i] - x[i - 1])));
  return step;
}

TEST(EffectRenderer, LoopsAreExactAndSeamless) {
  EffectPatch patch = parseEffect(kLoop);
  StereoBuffer loop = renderEffect(patch, 11);
  // ASSERT rather than EXPECT, because front(), back() and the scan of 2000 samples below need a
  // filled buffer.
  ASSERT_EQ(loop.frames(), 2u * kSampleRate);
  // Across the seam the wave moves no more than anywhere inside the loop.
  for (const auto* channel : {&loop.left, &loop.right}) {
    double seam = std::abs(channel->front() - channel->back());
    EXPECT_LE(seam, largestStep(*channel) * 1.01);
  }
  // The triangle started at 1.9 s wraps into the start: the opening is not silent.
  double opening = 0.0;
  for (size_t i = 0; i < 2000; ++i) opening = std::max(opening, static_cast<double>(std::abs(loop.left[i])));
  EXPECT_GT(opening, 0.0);
}

// Each kind of movement a bed can have must come round exactly at the seam;
// a smooth tone shows any slip as a step far larger than its own.
TEST(EffectRenderer, BedsComeRoundExactly) {
  // The modulation rates do not fit the 1.3 s clip a whole number of times: 2.7 Hz makes 3.51
  // cycles. Played as written, they would be caught mid-cycle at the seam.
  const char* const beds[] = {
      "pitch 221\n vibrato rate=2.7 cents=300",
      "pitch 157\n fm ratio=1.37 index=2",
      "pitch 300\n tremolo rate=3.3 depth=0.9 shape=random",
      "pitch 180\n tremolo rate=5.2 depth=0.7",
  };
  for (const char* bed : beds) {
    // The layer is as long as the clip, so it sounds across the whole loop. The "\n" inside a bed
    // starts a second directive.
    std::string text = std::string("length 1.3\nloop on\nlayer\n length 1.3\n wave sine\n ") + bed + "\nend\n";
    StereoBuffer loop = renderEffect(parseEffect(text), 3);
    double seam = std::abs(loop.left.front() - loop.left.back());
    EXPECT_LE(seam, largestStep(loop.left) * 1.01) << bed;
  }
}

// Samples are compared exactly, without tolerance. Rendering one patch repeatedly also shows up
// any state carried over from one render to the next.
TEST(EffectRenderer, SameSeedSameSound) {
  EffectPatch patch = parseEffect(kLoop);
  StereoBuffer a = renderEffect(patch, 5);
  StereoBuffer b = renderEffect(patch, 5);
  StereoBuffer c = renderEffect(patch, 6);
  EXPECT_EQ(a.left, b.left);
  EXPECT_NE(a.left, c.left);
}

TEST(EffectRenderer, OneShotLengthFollowsTheLastSound) {
  EffectPatch patch =
      parseEffect("layer\n length 0.1\n envelope attack=0.01 release=0.2\n repeat count=3 every=0.25\nend\n");
  // Copies start at 0, 0.25 and 0.5 s. Each lasts 0.1 s plus its 0.2 s release, so the last ends
  // at 0.8 s and the tail adds about 0.01 s.
  StereoBuffer clip = renderEffect(patch, 1);
  // Three copies, the last starting at 0.5 s and sounding for 0.3 s, plus a short tail.
  EXPECT_NEAR(clip.seconds(), 0.81, 0.005);
  // Ending on zero keeps the clip from stopping with a click.
  EXPECT_FLOAT_EQ(clip.left.back(), 0.0f);
}

// One faulty script and the error it must raise. The name becomes part of the test's name, so it
// has to be unique and free of spaces and punctuation; the message need only be a part of the full
// text.
struct BadEffect {
  const char* name;
  const char* text;
  int line;
  const char* message;
};

class EffectParserErrors : public ::testing::TestWithParam<BadEffect> {};

TEST_P(EffectParserErrors, NameTheLineAndTheFault) {
  const BadEffect& bad = GetParam();
  try {
    EffectPatch patch = parseEffect(bad.text);
    // Rendering is inside the try as well, so a fault may be raised at either stage.
    renderEffect(patch, 1);
    // Reached only when nothing was thrown, so a script that is wrongly accepted fails the test.
    FAIL() << "accepted: " << bad.text;
  } catch (const SourceError& error) {
    EXPECT_EQ(error.line(), bad.line) << error.what();
    EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectParserErrors,
    ::testing::Values(BadEffect{"UnknownWaveBuzz", "layer\n wave buzz\nend\n", 2, "unknown wave \"buzz\""},
                      BadEffect{"ArrowNeedsAValue", "layer\n pitch 440 ->\nend\n", 2, "'->' needs a value"},
                      BadEffect{"UnknownOptionSustian", "layer\n envelope attack=0.1 sustian=0.5\nend\n", 2,
                                "unknown option \"sustian\""},
                      BadEffect{"GainMustBe80To24", "layer\n gain 40\nend\n", 2, "gain must be -80 to 24"},
                      BadEffect{"NotClosed", "layer\n length 0.1\n", 1, "not closed"},
                      BadEffect{"NeedsALength", "loop on\nlayer\nend\n", 3, "needs a length"},
                      BadEffect{"NeedsCountN", "length 1\n\nlayer\n length 0.1\n repeat every=0.1\nend\n", 5,
                                "needs count=N"},
                      BadEffect{"MustKeepOnePitch", "length 1\nloop on\nlayer\n length 1\n pitch 100 -> 200\nend\n", 3,
                                "must keep one pitch"},
                      BadEffect{"NeedTheClipSLength", "layer\n scatter count=3\nend\n", 1, "need the clip's length"},
                      BadEffect{"UnknownDirectiveVolume", "volume 3\n", 1, "unknown directive \"volume\""}),
    [](const ::testing::TestParamInfo<BadEffect>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace audiogen
