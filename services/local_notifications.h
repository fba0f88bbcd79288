/*
 * Plain data for notification channels and scheduled notifications, passed to an abstract backend.
 * The inert backend drops both calls, so callers need no special case for a device without
 * notifications. A notification refers to its channel by the id string alone, and nothing here
 * checks that a channel with that id was registered.
 */
#pragma once

#include <chrono>
#include <string>

namespace gigsmith {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool vibration = false;
  bool show_on_lock_screen = false;
  bool badge = false;
  bool lights = false;
  bool bypass_do_not_disturb = false;
};

struct ScheduledNotification {
  std::string channel_id;
  std::string title;
  std::string text;
  std::chrono::system_clock::time_point first_delivery;
  std::chrono::seconds repeat_interval{0};  // 0: once
};

// The device's local notifications.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const ScheduledNotification& notification) = 0;
};

// No notifications on this device.
class InertLocalNotifications final : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel&) override {}
  void Schedule(const ScheduledNotification&) override {}
};

}  // namespace gigsmith
