#pragma once

namespace gigsmith {

// How long a windowed frame may take before the next one starts. Frames follow the frame cap
// while anything on screen changes; once the picture has stood still for half a second nothing
// is moving, and the loop slows to a few frames a second that wait for input instead of the
// clock, so a still menu costs next to nothing and a click still answers at once. The first
// changed picture brings the full rate back.
class FramePacer {
 public:
  static constexpr int kStillFramesBeforeIdle = 30;
  static constexpr int kIdleFramesPerSecond = 20;

  explicit FramePacer(int frame_cap) { set_frame_cap(frame_cap); }
  void set_frame_cap(int frame_cap) { frame_cap_ = frame_cap < 1 ? 1 : frame_cap; }

  // After each frame: whether its picture differed from the one before.
  void FrameShown(bool picture_changed) { still_frames_ = picture_changed ? 0 : still_frames_ + 1; }

  // Nothing has moved for long enough to slow down; input should end the wait early.
  bool idle() const { return still_frames_ >= kStillFramesBeforeIdle; }

  // Seconds a frame may take at most, waiting included.
  double FrameBudget() const {
    int rate = frame_cap_;
    if (idle() && kIdleFramesPerSecond < rate) rate = kIdleFramesPerSecond;
    return 1.0 / rate;
  }

 private:
  int frame_cap_ = 60;
  int still_frames_ = 0;
};

}  // namespace gigsmith
