/*
 * Keeps the one set of service pointers the whole program shares. The four services fall back to
 * inert objects held beside the pointers, so their getters can dereference without a check, while
 * the two presenters may be null and callers must test them.
 */
#include "services/services.h"

namespace gigsmith {
namespace {

struct Installed {
  InertGameService inert_game;
  InertAnalytics inert_analytics;
  InertRewardedVideo inert_video;
  InertLocalNotifications inert_notifications;
  GameService* game = &inert_game;
  Analytics* analytics = &inert_analytics;
  RewardedVideo* video = &inert_video;
  LocalNotifications* notifications = &inert_notifications;
  GameServicePresenter* presenter = nullptr;
  RewardedBreakPresenter* break_presenter = nullptr;
};

// Built on the first call, so it can be used even while other static objects are being set up. The
// pointers lead into this same object, so it is handed out by reference and not copied.
Installed& State() {
  static Installed installed;
  return installed;
}

}  // namespace

GameService& Services::Game() { return *State().game; }
Analytics& Services::AnalyticsService() { return *State().analytics; }
RewardedVideo& Services::Video() { return *State().video; }
LocalNotifications& Services::Notifications() { return *State().notifications; }

// A reference obtained earlier from Game still leads to the previous backend after this call.
void Services::Install(GameService* service) { State().game = service ? service : &State().inert_game; }
void Services::Install(Analytics* service) { State().analytics = service ? service : &State().inert_analytics; }
void Services::Install(RewardedVideo* service) { State().video = service ? service : &State().inert_video; }
void Services::Install(LocalNotifications* service) {
  State().notifications = service ? service : &State().inert_notifications;
}

GameServicePresenter* Services::Presenter() { return State().presenter; }
void Services::InstallPresenter(GameServicePresenter* presenter) { State().presenter = presenter; }
void Services::RemovePresenter(GameServicePresenter* presenter) {
  // Compared first because a new scene may install its presenter before the old one removes
  // itself: after install A, install B, remove A, B stays.
  if (State().presenter == presenter) State().presenter = nullptr;
}

RewardedBreakPresenter* Services::BreakPresenter() { return State().break_presenter; }
void Services::InstallBreakPresenter(RewardedBreakPresenter* presenter) { State().break_presenter = presenter; }
void Services::RemoveBreakPresenter(RewardedBreakPresenter* presenter) {
  if (State().break_presenter == presenter) State().break_presenter = nullptr;
}

}  // namespace gigsmith
