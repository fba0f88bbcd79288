/*
 * Computes an envelope's level at a given time: held covers attack, decay and sustain, and level
 * adds the gate and the release.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

namespace {
// Exponential segments fall by 60 dB over their stated time.
const double kSixtyDecibels = std::log(1000.0);
}  // namespace

double Envelope::held(double t) const {
  if (t < shape_.attack) return t / shape_.attack;
  double since = t - shape_.attack;
  // Returning here also avoids dividing by a zero decay.
  if (shape_.decay <= 0.0) return shape_.sustain;
  double span = 1.0 - shape_.sustain;
  if (shape_.curve == EnvelopeCurve::Linear) {
    return since >= shape_.decay ? shape_.sustain : 1.0 - span * (since / shape_.decay);
  }
  return shape_.sustain + span * std::exp(-kSixtyDecibels * since / shape_.decay);
}

double Envelope::level(double t) const {
  if (t < 0.0 || t >= duration()) return 0.0;
  if (t < gate_) return held(t);
  // A gate shorter than the attack releases from a partial level: 0.05 s into a 0.1 s attack, that
  // is 0.5.
  double start = held(gate_);
  if (shape_.release <= 0.0) return 0.0;
  double since = t - gate_;
  if (shape_.curve == EnvelopeCurve::Linear) return start * (1.0 - since / shape_.release);
  return start * std::exp(-kSixtyDecibels * since / shape_.release);
}

}  // namespace audiogen
