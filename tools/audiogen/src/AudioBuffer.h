/*
 * Holds stereo audio as two float channels that must stay equally long: frames() looks at the left
 * one only, and resize() changes both, filling new frames with silence.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

constexpr int kSampleRate = 44100;

struct StereoBuffer {
  int sample_rate = kSampleRate;
  std::vector<float> left;
  std::vector<float> right;

  StereoBuffer() = default;
  StereoBuffer(size_t frames, int rate) : sample_rate(rate), left(frames, 0.0f), right(frames, 0.0f) {}

  size_t frames() const { return left.size(); }
  double seconds() const { return static_cast<double>(frames()) / sample_rate; }
  void resize(size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
};

}  // namespace audiogen
