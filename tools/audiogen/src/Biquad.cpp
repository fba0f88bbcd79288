/*
 * Works out the coefficients that Biquad::process runs on, scaled so that a0 is 1. Neither
 * function clears the filter's memory, so set() can be called between samples during a sweep;
 * reset() does the clearing.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {

void Biquad::setCoefficients(double b0, double b1, double b2, double a1, double a2) {
  b0_ = b0;
  b1_ = b1;
  b2_ = b2;
  a1_ = a1;
  a2_ = a2;
}

void Biquad::set(FilterType type, double frequency, double q, double sample_rate) {
  if (type == FilterType::None) {
    setCoefficients(1.0, 0.0, 0.0, 0.0, 0.0);
    return;
  }
  // Stays below half the sample rate, which keeps sin(w) and alpha positive: at 44100 Hz, a
  // request for 30000 becomes 19845.
  double f = std::clamp(frequency, 10.0, 0.45 * sample_rate);
  double w = 2.0 * std::numbers::pi * f / sample_rate;
  double cosw = std::cos(w);
  double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
  double a0 = 1.0 + alpha;
  double b0 = 0.0, b1 = 0.0, b2 = 0.0;
  switch (type) {
    case FilterType::Lowpass:
      b0 = (1.0 - cosw) / 2.0;
      b1 = 1.0 - cosw;
      b2 = b0;
      break;
    case FilterType::Highpass:
      b0 = (1.0 + cosw) / 2.0;
      b1 = -(1.0 + cosw);
      b2 = b0;
      break;
    case FilterType::Bandpass:  // unity gain at the centre
      b0 = alpha;
      b1 = 0.0;
      b2 = -alpha;
      break;
    case FilterType::None:
      break;
  }
  setCoefficients(b0 / a0, b1 / a0, b2 / a0, -2.0 * cosw / a0, (1.0 - alpha) / a0);
}

}  // namespace audiogen
