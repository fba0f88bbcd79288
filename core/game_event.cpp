/*
 * Implements notifications whose handler list is copied, edited and swapped in on a change, and
 * whose scoped subscriptions check through a weak pointer that the event still exists before they
 * unsubscribe.
 */
#include "core/game_event.h"

namespace gigsmith {

Event::~Event() { self_.reset(); }

void Event::Subscribe(const Handler& handler) {
  auto next = handlers_ ? std::make_shared<std::vector<Handler>>(*handlers_) : std::make_shared<std::vector<Handler>>();
  next->push_back(handler);
  handlers_ = std::move(next);
}

void Event::Unsubscribe(const Handler& handler) {
  if (!handlers_) return;
  for (auto it = handlers_->rbegin(); it != handlers_->rend(); ++it) {
    if (!(*it == handler)) continue;
    auto next = std::make_shared<std::vector<Handler>>(*handlers_);
    // Turns the reverse position into an index: for the last of 3 handlers the distance to rend is
    // 3, so index 2 is erased.
    next->erase(next->begin() + (std::distance(it, handlers_->rend()) - 1));
    handlers_ = std::move(next);
    return;
  }
}

void Event::Raise() const {
  const auto snapshot = handlers_;  // the list as it stands now, whatever the handlers change
  if (!snapshot) return;
  for (const Handler& handler : *snapshot) handler();
}

void EventSubscription::Reset() {
  if (auto alive = event_.lock(); alive && handler_) (*alive)->Unsubscribe(*handler_);
  event_.reset();
}

}  // namespace gigsmith
