/*
 * Shows where the player's files are kept and whether the play log is on, and lets the player
 * switch that log. Refresh rebuilds the view from the current state, both when the window is
 * enabled and after a toggle, so no copy of the setting is kept here.
 */
#include "frontend/privacy_details.h"

#include "core/localization_manager.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/visibility.h"
#include "services/local_analytics.h"
#include "services/local_game_service.h"
#include "services/services.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void PrivacyDetails::Reflect(engine::TypeBuilder<PrivacyDetails>& type) {
  type.Field("Folders", &PrivacyDetails::Folders)
      .Field("LogOn", &PrivacyDetails::LogOn)
      .Field("LogOff", &PrivacyDetails::LogOff)
      .Op("ToggleAnalytics", &PrivacyDetails::ToggleAnalytics);
}

void PrivacyDetails::OnEnable() { Refresh(); }

void PrivacyDetails::ToggleAnalytics() {
  const bool enabled = !LocalAnalytics::Enabled();
  if (auto* local = dynamic_cast<LocalAnalytics*>(&Services::AnalyticsService())) {
    local->SetEnabled(enabled);
  } else {
    // Another analytics service has no local object to tell, so just the stored preference
    // changes.
    engine::Prefs::SetInt(LocalAnalytics::kEnabledPref, enabled ? 1 : 0);
  }
  Refresh();
}

void PrivacyDetails::Refresh() {
  const bool enabled = LocalAnalytics::Enabled();
  engine::SetShown(LogOn, enabled);
  engine::SetShown(LogOff, !enabled);

  const LocalizationManager* locale = LocalizationManager::Instance();
  auto text = [locale](const char* key) { return locale != nullptr ? locale->GetText(key) : std::string(key); };
  std::string cloud;
  // The folder stays empty when the game service is not the local one, and the label then shows
  // the no-cloud text.
  if (const auto* service = dynamic_cast<const LocalGameService*>(&Services::Game())) cloud = service->cloud_folder();
  widgets::SetLabel(Folders, text("PRIVACY_DATA_FOLDER") + " " + engine::Platform::PersistentDataPath() + "\n" +
                                 text("PRIVACY_CLOUD_FOLDER") + " " +
                                 (cloud.empty() ? text("PRIVACY_NO_CLOUD") : cloud));
}

}  // namespace gigsmith
