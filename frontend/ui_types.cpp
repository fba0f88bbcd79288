/*
 * Fills the registry it is given with the component types of the interface. The frontend's own
 * types are added here one by one; the same registry then goes to the widget, scene, panel, event
 * and company functions, so a single call covers those groups too. Nothing is kept between calls.
 * The scene file fuzz target calls it after the engine's and the game's types are registered, and
 * before it loads a scene.
 */
#include "frontend/ui_types.h"

#include "frontend/account_status.h"
#include "frontend/achievement_toast.h"
#include "frontend/desktop/cover_parent.h"
#include "frontend/desktop/desktop_keys.h"
#include "frontend/desktop/options_page.h"
#include "frontend/desktop/save_indicator.h"
#include "frontend/desktop/tooltip.h"
#include "frontend/fade_animation.h"
#include "frontend/game_service_screens.h"
#include "frontend/loader_logic.h"
#include "frontend/localization_ui_text.h"
#include "frontend/menu_logic.h"
#include "frontend/privacy_details.h"
#include "frontend/tutorial_manager.h"
#include "frontend/tutorial_page.h"
#include "scene/company/company_types.h"
#include "scene/events/event_types.h"
#include "scene/panels/panel_types.h"
#include "scene/scene_types.h"
#include "widgets/widget_types.h"

namespace gigsmith {

void RegisterUiTypes(engine::TypeRegistry& types) {
  types.Add<LoaderLogic>();
  types.Add<LocalizationUIText>();
  types.Add<FadeAnimation>();
  types.Add<MenuLogic>();
  types.Add<OptionsPage>();
  types.Add<Tooltip>();
  types.Add<DialogKeys>();
  types.Add<SaveIndicator>();
  types.Add<DesktopShortcuts>();
  types.Add<TooltipPresenter>();
  types.Add<CoverParent>();
  types.Add<TutorialManager>();
  types.Add<TutorialPage>();
  types.Add<AchievementRow>();
  types.Add<LeaderboardRow>();
  types.Add<GameServiceScreens>();
  types.Add<PrivacyDetails>();
  types.Add<AccountStatus>();
  types.Add<AchievementToast>();
  // Each group's list lives with its group, so a new widget or panel type belongs in that function
  // rather than in the list above.
  RegisterWidgetTypes(types);
  RegisterSceneTypes(types);
  RegisterPanelTypes(types);
  RegisterEventTypes(types);
  RegisterCompanyTypes(types);
}

}  // namespace gigsmith
