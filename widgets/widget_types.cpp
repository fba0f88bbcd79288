/*
 * Makes the widget components known to the engine's type registry in one place. The caller passes
 * the registry in, and each concrete class is added to it once. A new widget needs both its header
 * above and a line in the function.
 */
#include "widgets/widget_types.h"

#include "widgets/camera_controller.h"
#include "widgets/character_controller.h"
#include "widgets/day_night.h"
#include "widgets/fridge_item.h"
#include "widgets/need_widgets.h"
#include "widgets/pc_controller.h"
#include "widgets/pc_item.h"
#include "widgets/pc_ui_controller.h"
#include "widgets/pc_ui_modal.h"
#include "widgets/room_action_panels.h"
#include "widgets/room_switch_view.h"
#include "widgets/rule_widgets.h"
#include "widgets/value_widgets.h"

namespace gigsmith {

void RegisterWidgetTypes(engine::TypeRegistry& types) {
  types.Add<CameraController>();
  types.Add<CharacterController>();
  types.Add<PCController>();
  // Only the concrete lamp and music box views are added. Their base RoomSwitchView has pure
  // virtual methods, so no object of it can be created.
  types.Add<LampController>();
  types.Add<BoomBoxController>();
  types.Add<DayNight>();
  types.Add<PCUIController>();
  types.Add<FridgeUIController>();
  types.Add<SofaUIController>();
  // The same holds for SwitchUIController, the abstract base of these two panels.
  types.Add<LampUIController>();
  types.Add<BoomBoxUIController>();
  types.Add<PCItem>();
  types.Add<FridgeItem>();
  types.Add<PCUIModal>();
  types.Add<CurrencyUI>();
  types.Add<LevelUI>();
  types.Add<ExpBar>();
  types.Add<ExpValue>();
  types.Add<StateValue>();
  types.Add<StateButton>();
  types.Add<PerkValue>();
  types.Add<PCValue>();
  types.Add<DayNightValue>();
  types.Add<NameValue>();
  types.Add<ButtonLocker>();
  types.Add<ObjectDestroyer>();
  types.Add<AudioMuter>();
  types.Add<URLGo>();
  types.Add<VersionLabel>();
  types.Add<PanelToggler>();
}

}  // namespace gigsmith
