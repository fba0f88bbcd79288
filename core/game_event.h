#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace gigsmith {

// A handler of a notification: an operation bound to its object. Two handlers are equal when
// they bind the same object and the same operation.
class Handler {
 public:
  template <class T>
  Handler(T* object, void (T::*operation)()) : object_(object), invoke_(&InvokeAs<T>) {
    using Operation = void (T::*)();
    static_assert(sizeof(Operation) <= sizeof(operation_), "an operation pointer of unexpected size");
    std::memcpy(operation_, &operation, sizeof(Operation));
  }

  void operator()() const { invoke_(*this); }
  const void* object() const { return object_; }

  friend bool operator==(const Handler& a, const Handler& b) {
    // The same invoker means the same class, so the operation bytes compare like for like.
    return a.object_ == b.object_ && a.invoke_ == b.invoke_ &&
           std::memcmp(a.operation_, b.operation_, sizeof a.operation_) == 0;
  }

 private:
  template <class T>
  static void InvokeAs(const Handler& self) {
    using Operation = void (T::*)();
    Operation operation;
    std::memcpy(&operation, self.operation_, sizeof(Operation));
    (static_cast<T*>(self.object_)->*operation)();
  }

  void* object_;
  void (*invoke_)(const Handler&);
  alignas(void*) unsigned char operation_[2 * sizeof(void*)] = {};
};

class EventSubscription;
class HeldRaises;

// A parameterless notification with an ordered list of handlers:
// - Subscribe appends (the same handler twice is called twice);
// - Unsubscribe removes the last entry equal to the handler, and ignores one not listed;
// - Raise calls the list as it stood when the raise began, in order, so a handler may
//   unsubscribe itself (or others) without disturbing that raise.
// The list is replaced whole on each change, so a raise under way keeps the list it started with.
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event();

  void Subscribe(const Handler& handler);
  void Unsubscribe(const Handler& handler);
  void Raise() const;

  template <class T>
  void Subscribe(T* object, void (T::*operation)()) {
    Subscribe(Handler(object, operation));
  }
  template <class T>
  void Unsubscribe(T* object, void (T::*operation)()) {
    Unsubscribe(Handler(object, operation));
  }

  // Subscribes for as long as the returned handle lives; it is safe to outlive the event.
  template <class T>
  [[nodiscard]] EventSubscription SubscribeScoped(T* object, void (T::*operation)());

  std::size_t handler_count() const { return handlers_ ? handlers_->size() : 0; }

 private:
  friend class EventSubscription;
  friend class HeldRaises;
  void CallHandlers() const;
  std::shared_ptr<const std::vector<Handler>> handlers_;
  // Lets scoped subscriptions find out whether the event still exists.
  std::shared_ptr<Event*> self_ = std::make_shared<Event*>(this);
};

// Unsubscribes its handler when destroyed (or reset), unless the event is gone by then.
class EventSubscription {
 public:
  EventSubscription() = default;
  EventSubscription(Event& event, const Handler& handler) : event_(event.self_), handler_(handler) {}
  EventSubscription(EventSubscription&& other) noexcept = default;
  EventSubscription& operator=(EventSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      event_ = std::move(other.event_);
      handler_ = other.handler_;
      other.event_.reset();
    }
    return *this;
  }
  EventSubscription(const EventSubscription&) = delete;
  EventSubscription& operator=(const EventSubscription&) = delete;
  ~EventSubscription() { Reset(); }

  void Reset();

 private:
  std::weak_ptr<Event*> event_;
  std::optional<Handler> handler_;
};

template <class T>
EventSubscription Event::SubscribeScoped(T* object, void (T::*operation)()) {
  Handler handler(object, operation);
  Subscribe(handler);
  return EventSubscription(*this, handler);
}

// Holds back every Raise while it is open: each event raised is recorded once, in the order of
// its first raise, and Release (or the end of its life) raises them. A player action holds its
// notifications this way so that they follow its single save. One is open at a time (all game
// code runs on the main thread); an event destroyed meanwhile is skipped.
class HeldRaises {
 public:
  HeldRaises();
  ~HeldRaises();
  HeldRaises(const HeldRaises&) = delete;
  HeldRaises& operator=(const HeldRaises&) = delete;

  // Stops holding and raises what was held.
  void Release();
  static bool IsHolding() { return open_ != nullptr; }

 private:
  friend class Event;
  void Hold(const Event& event);

  static HeldRaises* open_;
  std::vector<std::weak_ptr<Event*>> held_;
  bool released_ = false;
};

}  // namespace gigsmith
