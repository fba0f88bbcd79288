#pragma once

#include "services/analytics.h"
#include "services/game_service.h"
#include "services/local_notifications.h"
#include "services/rewarded_video.h"

namespace gigsmith {

// The platform services the game talks to. Each is the inert default until a backend is
// installed (the application at start, a test with its recording double). Installing does
// not pass ownership: the installer keeps the backend alive while it is installed, and
// nullptr puts the inert default back.
class Services {
 public:
  static GameService& Game();
  static Analytics& AnalyticsService();
  static RewardedVideo& Video();
  static LocalNotifications& Notifications();

  static void Install(GameService* service);
  static void Install(Analytics* service);
  static void Install(RewardedVideo* service);
  static void Install(LocalNotifications* service);
};

}  // namespace gigsmith
