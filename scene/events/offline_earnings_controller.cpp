/*
 * Asks the manager on waking, and again whenever the op is called, what the time away has earned,
 * and shows the amount in one of two notices chosen by the tier.
 */
#include "scene/events/offline_earnings_controller.h"

#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "simulation/offline_earnings.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void OfflineEarningsController::Reflect(engine::TypeBuilder<OfflineEarningsController>& t) {
  using T = OfflineEarningsController;
  t.Field("OfflineUI", &T::OfflineUI)
      .Field("OfflineEarnings", &T::OfflineEarnings)
      .Field("WelcomeBackUI", &T::WelcomeBackUI)
      .Field("WBEarnings", &T::WBEarnings)
      .Op("GetOfflineEarnings", &T::GetOfflineEarnings);
}

void OfflineEarningsController::Awake() { GetOfflineEarnings(); }

void OfflineEarningsController::GetOfflineEarnings() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const gigsmith::OfflineEarnings earnings = manager->CollectOfflineEarnings();
  // With nothing earned no notice opens, and _offline_added keeps the amount of the last check
  // that paid.
  if (earnings.tier == OfflineTier::None) return;
  _offline_added = earnings.amount;
  const std::string text = "+ $" + FormatN0(_offline_added);
  if (earnings.tier == OfflineTier::Days) {
    // In both branches the label is written before its notice is shown, so it opens with the new
    // amount.
    widgets::SetLabel(WBEarnings, text);
    scene::ShowAndRestart(WelcomeBackUI);
  } else {
    widgets::SetLabel(OfflineEarnings, text);
    scene::ShowAndRestart(OfflineUI);
  }
}

}  // namespace gigsmith
