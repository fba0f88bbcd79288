/*
 * Plays a timed break through the installed presenter and reports its course to listeners.
 * Initialize, Show and the end of a break only queue closures in reports_; DeliverReports later
 * runs them in order against the registered listeners. The showing_ flag spans the time from a
 * granted Show to the presenter's callback and keeps a second break from starting.
 */
#include "services/local_rewarded_video.h"

#include <algorithm>

#include "services/services.h"

namespace gigsmith {

LocalRewardedVideo::LocalRewardedVideo(float break_seconds) : break_seconds_(std::max(0.0f, break_seconds)) {}

void LocalRewardedVideo::Initialize(const std::string&, bool) {
  if (initialized_) return;
  initialized_ = true;
  // The breaks are part of the game: the placement is ready as soon as the service is.
  _Queue([](RewardedVideoListener& listener) { listener.OnAdsReady(kPlacement); });
}

// A listener added twice is kept once, so it hears each report once. The list holds plain
// pointers, so a listener must remove itself before it is destroyed.
void LocalRewardedVideo::AddListener(RewardedVideoListener* listener) {
  if (listener != nullptr && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void LocalRewardedVideo::RemoveListener(RewardedVideoListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

bool LocalRewardedVideo::IsReady(const std::string& placement_id) const {
  return initialized_ && placement_id == kPlacement && !showing_;
}

void LocalRewardedVideo::Show(const std::string& placement_id) {
  if (!initialized_) return _Refuse(placement_id, "service not initialised");
  if (placement_id != kPlacement) return _Refuse(placement_id, "unknown placement \"" + placement_id + "\"");
  if (showing_) {
    // The break on the screen ends with its own report; this request gets only the error.
    const std::string message = "a break is already showing";
    _Queue([message](RewardedVideoListener& listener) { listener.OnAdsDidError(message); });
    return;
  }
  RewardedBreakPresenter* presenter = Services::BreakPresenter();
  if (presenter == nullptr) return _Refuse(placement_id, "nothing on this screen can show a break");

  // Set, and the start queued, before the presenter is called: if it ended the break inside the
  // call, the flag would still finish as false and the start would still precede the finish.
  showing_ = true;
  _Queue([placement_id](RewardedVideoListener& listener) { listener.OnAdsDidStart(placement_id); });
  presenter->PresentBreak(break_seconds_, [this, placement_id](bool watched_to_end) {
    // Cleared when the break ends, not at delivery, so a listener told of the finish can already
    // ask for the next break.
    showing_ = false;
    const ShowResult result = watched_to_end ? ShowResult::Finished : ShowResult::Skipped;
    _Queue([placement_id, result](RewardedVideoListener& listener) { listener.OnAdsDidFinish(placement_id, result); });
  });
}

void LocalRewardedVideo::_Refuse(const std::string& placement_id, const std::string& why) {
  _Queue([why](RewardedVideoListener& listener) { listener.OnAdsDidError(why); });
  _Queue(
      [placement_id](RewardedVideoListener& listener) { listener.OnAdsDidFinish(placement_id, ShowResult::Failed); });
}

void LocalRewardedVideo::_Queue(Report report) { reports_.push_back(std::move(report)); }

void LocalRewardedVideo::DeliverReports() {
  std::vector<Report> due;
  // Reports queued by a listener go to the emptied reports_ and wait for the next call.
  due.swap(reports_);
  for (const Report& report : due) {
    // A listener may leave (or a new one come) while an earlier report is handled.
    const std::vector<RewardedVideoListener*> listeners = listeners_;
    // Walks a copy, since a callback may change listeners_, but checks the live list before each
    // call: a listener removed by an earlier one is skipped, and one just added hears from the
    // next report on.
    for (RewardedVideoListener* listener : listeners) {
      if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) report(*listener);
    }
  }
}

}  // namespace gigsmith
