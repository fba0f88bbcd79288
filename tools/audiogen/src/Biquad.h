#pragma once

namespace audiogen {

enum class FilterType { None, Lowpass, Highpass, Bandpass };

// A second-order filter from the well-known audio-EQ cookbook formulas.
class Biquad {
 public:
  void set(FilterType type, double frequency, double q, double sample_rate);
  // Raw coefficients, b over a with a0 already divided out.
  void setCoefficients(double b0, double b1, double b2, double a1, double a2);
  void reset() { z1_ = z2_ = 0.0; }

  float process(float x) {
    double in = x;
    double out = b0_ * in + z1_;
    z1_ = b1_ * in - a1_ * out + z2_;
    z2_ = b2_ * in - a2_ * out;
    return static_cast<float>(out);
  }

 private:
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace audiogen
