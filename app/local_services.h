#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "services/local_analytics.h"
#include "services/local_rewarded_video.h"

namespace engine {
class Engine;
}

namespace gigsmith {

// The services this build serves on the player's own machine, beside the local game service:
// the sponsored breaks of the rewarded videos and the analytics file. Each is installed unless a test installed a
// service of its own first; the breaks report once a frame, after the frame's updates.
class LocalServices {
 public:
  LocalServices(const Options& options, engine::Engine& engine);
  ~LocalServices();
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  // The length of a break: as asked, else 15 s in play and 1 s in headless and scripted runs.
  static float BreakSeconds(const Options& options);

  LocalRewardedVideo* video() { return video_.get(); }
  LocalAnalytics* analytics() { return analytics_.get(); }

 private:
  engine::Engine& engine_;
  std::unique_ptr<LocalRewardedVideo> video_;
  int video_hook_ = 0;
  std::unique_ptr<LocalAnalytics> analytics_;
};

}  // namespace gigsmith
