/*
 * Adds a reverberant tail to a stereo buffer in place. Each frame is mixed to mono and fed to two
 * banks of parallel combs, whose sums pass through all-passes in series before being added to the
 * dry sides. The buffer is not lengthened, so a tail still ringing at its end is cut.
 */
#include "Reverb.h"

#include <array>

namespace audiogen {

namespace {

// A delay line fed back through a one-pole low-pass, so highs die away faster than lows when damp
// is above 0. The size must be at least 1, since process reads the line before it wraps.
class Comb {
 public:
  explicit Comb(size_t size) : line_(size, 0.0f) {}
  float process(float in, float feedback, float damp) {
    float out = line_[pos_];
    store_ = out * (1.0f - damp) + store_ * damp;
    line_[pos_] = in + store_ * feedback;
    if (++pos_ == line_.size()) pos_ = 0;
    return out;
  }

 private:
  std::vector<float> line_;
  size_t pos_ = 0;
  float store_ = 0.0f;
};

class Allpass {
 public:
  explicit Allpass(size_t size) : line_(size, 0.0f) {}
  float process(float in) {
    float delayed = line_[pos_];
    line_[pos_] = in + delayed * 0.5f;
    if (++pos_ == line_.size()) pos_ = 0;
    return delayed - in;
  }

 private:
  std::vector<float> line_;
  size_t pos_ = 0;
};

constexpr std::array<size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<size_t, 4> kAllpasses = {556, 441, 341, 225};
// Extra samples on the right-hand lines; without them both sides would get the same tail from the
// mono input.
constexpr size_t kStereoSpread = 23;

}  // namespace

void addReverb(StereoBuffer& buffer, const RoomSettings& room) {
  if (room.mix <= 0.0) return;
  double scale = buffer.sample_rate / 44100.0;
  // Scales lengths meant for 44100 Hz to keep their delay times: 1116 becomes 1214 at 48000 Hz.
  auto sized = [scale](size_t n) { return static_cast<size_t>(static_cast<double>(n) * scale); };
  std::vector<Comb> combsL, combsR;
  std::vector<Allpass> passL, passR;
  for (size_t n : kCombs) {
    combsL.emplace_back(sized(n));
    combsR.emplace_back(sized(n + kStereoSpread));
  }
  for (size_t n : kAllpasses) {
    passL.emplace_back(sized(n));
    passR.emplace_back(sized(n + kStereoSpread));
  }
  // Room 0 to 1 gives 0.7 to 0.98; the echoes die away only while this stays below 1.
  const float feedback = static_cast<float>(0.7 + 0.28 * room.room);
  const float damp = static_cast<float>(0.4 * room.damp);
  const float wet = static_cast<float>(room.mix * 3.0);  // the tank's own level is low
  for (size_t i = 0; i < buffer.frames(); ++i) {
    float in = (buffer.left[i] + buffer.right[i]) * 0.015f;
    float outL = 0.0f, outR = 0.0f;
    for (size_t c = 0; c < combsL.size(); ++c) {
      outL += combsL[c].process(in, feedback, damp);
      outR += combsR[c].process(in, feedback, damp);
    }
    for (size_t a = 0; a < passL.size(); ++a) {
      outL = passL[a].process(outL);
      outR = passR[a].process(outR);
    }
    buffer.left[i] += wet * outL;
    buffer.right[i] += wet * outR;
  }
}

}  // namespace audiogen
