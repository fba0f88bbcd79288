#pragma once

namespace audiogen {

enum class EnvelopeCurve { Linear, Exponential };

// Attack, decay, sustain and release, in seconds (sustain is a level 0 to 1).
struct EnvelopeShape {
  double attack = 0.005;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.05;
  EnvelopeCurve curve = EnvelopeCurve::Exponential;
};

// The level of one struck sound over time: the gate is how long the key is
// held; the release starts there from whatever level was reached.
class Envelope {
 public:
  Envelope(const EnvelopeShape& shape, double gate) : shape_(shape), gate_(gate) {}

  double level(double t) const;
  double duration() const { return gate_ + shape_.release; }

 private:
  double held(double t) const;

  EnvelopeShape shape_;
  double gate_;
};

}  // namespace audiogen
