#include "app/local_services.h"

#include "engine/core/engine.h"
#include "engine/core/platform.h"
#include "services/services.h"

namespace gigsmith {

float LocalServices::BreakSeconds(const Options& options) {
  if (options.break_seconds >= 0.0f) return options.break_seconds;
  const bool scripted = options.headless || !options.script.empty();
  return scripted ? LocalRewardedVideo::kHeadlessBreakSeconds : LocalRewardedVideo::kBreakSeconds;
}

LocalServices::LocalServices(const Options& options, engine::Engine& engine) : engine_(engine) {
  if (dynamic_cast<InertRewardedVideo*>(&Services::Video()) != nullptr) {
    video_ = std::make_unique<LocalRewardedVideo>(BreakSeconds(options));
    Services::Install(video_.get());
    video_hook_ = engine_.AddFrameHook([video = video_.get()] { video->DeliverReports(); });
  }
  if (dynamic_cast<InertAnalytics*>(&Services::AnalyticsService()) != nullptr) {
    analytics_ = std::make_unique<LocalAnalytics>(engine::Platform::PersistentDataPath() + LocalAnalytics::kEventsFile);
    Services::Install(analytics_.get());
  }
}

LocalServices::~LocalServices() {
  if (video_ != nullptr) {
    engine_.RemoveFrameHook(video_hook_);
    Services::Install(static_cast<RewardedVideo*>(nullptr));
  }
  if (analytics_ != nullptr) Services::Install(static_cast<Analytics*>(nullptr));
}

}  // namespace gigsmith
