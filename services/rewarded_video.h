#pragma once

#include <string>

namespace gigsmith {

enum class ShowResult { Failed, Skipped, Finished };

// What the advertising service tells its listeners, on the main thread. Every notification
// has an empty default so a listener overrides only what it handles.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void OnAdsReady(const std::string& /*placement_id*/) {}
  virtual void OnAdsDidStart(const std::string& /*placement_id*/) {}
  virtual void OnAdsDidError(const std::string& /*message*/) {}
  virtual void OnAdsDidFinish(const std::string& /*placement_id*/, ShowResult /*result*/) {}
};

// A rewarded-video advertising service.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void Initialize(const std::string& game_id, bool test_mode) = 0;
  virtual void AddListener(RewardedVideoListener* listener) = 0;
  virtual void RemoveListener(RewardedVideoListener* listener) = 0;
  virtual bool IsReady(const std::string& placement_id) const = 0;
  virtual void Show(const std::string& placement_id) = 0;
};

// No advertising on this device: no video is ever ready, so the game keeps its video buttons locked.
class InertRewardedVideo final : public RewardedVideo {
 public:
  void Initialize(const std::string&, bool) override {}
  void AddListener(RewardedVideoListener*) override {}
  void RemoveListener(RewardedVideoListener*) override {}
  bool IsReady(const std::string&) const override { return false; }
  void Show(const std::string&) override {}
};

}  // namespace gigsmith
