/*
 * Keeps the handler lists of events and delivers their notifications. Raise calls the handlers at
 * once, or records the event while a HeldRaises is open; Release then calls each recorded event
 * once. Weak references to self_ let subscriptions and held raises notice a destroyed event.
 */
#include "core/game_event.h"

#include "engine/core/log.h"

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
    // Turns the reverse position into a forward index: in a list of three, a match on the last
    // entry has distance 3, giving index 2.
    next->erase(next->begin() + (std::distance(it, handlers_->rend()) - 1));
    handlers_ = std::move(next);
    return;
  }
}

void Event::Raise() const {
  if (HeldRaises::open_ != nullptr) {
    HeldRaises::open_->Hold(*this);
    return;
  }
  CallHandlers();
}

void Event::CallHandlers() const {
  const auto snapshot = handlers_;  // the list as it stands now, whatever the handlers change
  if (!snapshot) return;
  for (const Handler& handler : *snapshot) handler();
}

void EventSubscription::Reset() {
  if (auto alive = event_.lock(); alive && handler_) (*alive)->Unsubscribe(*handler_);
  event_.reset();
}

HeldRaises* HeldRaises::open_ = nullptr;

HeldRaises::HeldRaises() {
  if (open_ != nullptr) engine::Log::Assert("HeldRaises: one is already open.");
  open_ = this;
}

HeldRaises::~HeldRaises() { Release(); }

void HeldRaises::Hold(const Event& event) {
  for (const auto& held : held_)
    if (auto alive = held.lock(); alive && *alive == &event) return;
  held_.push_back(event.self_);
}

void HeldRaises::Release() {
  if (released_) return;
  released_ = true;
  // Cleared before the handlers run, so that events they raise are delivered at once instead of
  // joining the list being released.
  if (open_ == this) open_ = nullptr;
  const auto held = std::move(held_);
  for (const auto& event : held)
    if (auto alive = event.lock()) (*alive)->CallHandlers();
}

}  // namespace gigsmith
