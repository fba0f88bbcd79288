#pragma once

#include "services/analytics.h"
#include "services/game_service.h"
#include "services/game_service_presenter.h"
#include "services/local_notifications.h"
#include "services/rewarded_break_presenter.h"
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

  // The screens of the game service, as the open scene shows them: null while no scene has
  // installed any. A scene's presenter installs itself when it is shown and removes itself when
  // it goes; removing one that a newer scene has replaced leaves the newer one in place.
  static GameServicePresenter* Presenter();
  static void InstallPresenter(GameServicePresenter* presenter);
  static void RemovePresenter(GameServicePresenter* presenter);

  // What shows the local rewarded breaks in the open scene, by the same rules.
  static RewardedBreakPresenter* BreakPresenter();
  static void InstallBreakPresenter(RewardedBreakPresenter* presenter);
  static void RemoveBreakPresenter(RewardedBreakPresenter* presenter);
};

}  // namespace gigsmith
