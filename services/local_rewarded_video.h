#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/rewarded_video.h"

namespace gigsmith {

// The rewarded videos of a build without an advertising network: a "sponsored break" of the
// game's own tips and pictures, drawn by the overlay the open scene installed
// (Services::InstallBreakPresenter). Nothing is fetched and nothing leaves the machine.
//
// Like a real service it reports later, on the main thread: the owner calls DeliverReports
// once a frame (the application does, after the frame's updates), and the listeners hear, in
// order, that the placement is ready (once, after Initialize), that a break started, that it
// finished (watched to its end) or was skipped (closed early), or an error followed by a
// failed finish when no break could be shown.
class LocalRewardedVideo final : public RewardedVideo {
 public:
  // The one placement this build knows.
  static constexpr const char* kPlacement = "rewardedVideo";
  // How long a break lasts in play, and in a headless run unless it is asked for longer.
  static constexpr float kBreakSeconds = 15.0f;
  static constexpr float kHeadlessBreakSeconds = 1.0f;

  explicit LocalRewardedVideo(float break_seconds = kBreakSeconds);
  LocalRewardedVideo(const LocalRewardedVideo&) = delete;
  LocalRewardedVideo& operator=(const LocalRewardedVideo&) = delete;

  void Initialize(const std::string& game_id, bool test_mode) override;
  void AddListener(RewardedVideoListener* listener) override;
  void RemoveListener(RewardedVideoListener* listener) override;
  bool IsReady(const std::string& placement_id) const override;
  void Show(const std::string& placement_id) override;

  // Tells the listeners what happened since the last call; reports made meanwhile wait.
  void DeliverReports();

  float break_seconds() const { return break_seconds_; }
  bool showing() const { return showing_; }

 private:
  using Report = std::function<void(RewardedVideoListener&)>;
  void _Queue(Report report);
  void _Refuse(const std::string& placement_id, const std::string& why);

  float break_seconds_;
  bool initialized_ = false;
  bool showing_ = false;
  std::vector<RewardedVideoListener*> listeners_;
  std::vector<Report> reports_;
};

}  // namespace gigsmith
