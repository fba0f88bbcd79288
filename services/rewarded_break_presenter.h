#pragma once

#include <functional>

namespace gigsmith {

// What puts a local rewarded break on the screen: the open scene's overlay installs itself
// (Services::InstallBreakPresenter) while it can be shown. A break lasts `seconds` of frame
// time; `ended` runs exactly once, with true when the break ran to its end and false when the
// player closed it early or it went away with its scene.
class RewardedBreakPresenter {
 public:
  virtual ~RewardedBreakPresenter() = default;
  virtual void PresentBreak(float seconds, std::function<void(bool watched_to_end)> ended) = 0;
};

}  // namespace gigsmith
