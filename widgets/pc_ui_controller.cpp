/*
 * Chooses which buttons of the computer's action panel can be seen and pressed, and turns a
 * pressed button's index into a call on the game scene's ComputerWindows. AfterOpen reads the
 * damage flag and the installed parts afresh whenever it runs, so nothing is remembered here
 * between openings.
 */
#include "widgets/pc_ui_controller.h"

#include <array>

#include "core/game_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "widgets/widget_util.h"

namespace gigsmith {
namespace {

void SetInteractable(engine::GameObject* object, bool interactable) {
  if (object == nullptr) return;
  if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(interactable);
}

}  // namespace

void PCUIController::Reflect(engine::TypeBuilder<PCUIController>& type) {
  ReflectPanel(type);
  type.Field("Controller", &PCUIController::Controller)
      .Field("UpgradePC", &PCUIController::UpgradePC)
      .Field("ChatPC", &PCUIController::ChatPC)
      .Field("GamesPC", &PCUIController::GamesPC)
      .Field("EduPC", &PCUIController::EduPC)
      .Field("FixPC", &PCUIController::FixPC)
      .Op("DoAction", &PCUIController::DoAction);
}

void PCUIController::AfterOpen() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const RoomObjectsStates& room = manager->Model().room_state;
  const bool broken = room.is_damaged;
  widgets::SetShown(FixPC, broken);
  for (engine::GameObject* button : {UpgradePC, ChatPC, GamesPC, EduPC}) widgets::SetShown(button, !broken);
  if (broken) return;
  const GameDatas& catalogue = manager->game_database;
  // Only -1 counts as missing: a case at index 0 is a part like any other. A case with no monitor
  // gives false, which leaves just the store pressable, where the missing part is sold.
  const bool complete = widgets::InstalledIndex(room.pc_box, catalogue.PC_Blocks) != -1 &&
                        widgets::InstalledIndex(room.pc_monitor, catalogue.PC_Monitors) != -1;
  SetInteractable(UpgradePC, true);
  for (engine::GameObject* button : {ChatPC, GamesPC, EduPC}) SetInteractable(button, complete);
}

void PCUIController::DoAction(int index) {
  // Closing comes before both checks, so the panel goes away even when no window can be opened.
  HidePanel();
  // The position in the table is the button's index, so reordering it would send buttons to the
  // wrong windows: 2 must stay chat.
  static constexpr std::array<void (ComputerWindows::*)(), 5> kActions{
      &ComputerWindows::ShowPCFix, &ComputerWindows::ShowPCUpgrade, &ComputerWindows::ShowPCChating,
      &ComputerWindows::ShowPCGames, &ComputerWindows::ShowPCEducation};
  if (index < 0 || index >= static_cast<int>(kActions.size())) return;
  if (Controller == nullptr) {
    // A scene of its own (the office stage) may leave the controller out on purpose.
    engine::Log::Warning(gameObject()->Path() + ": no game scene controller to open the computer's windows");
    return;
  }
  (Controller->*kActions[static_cast<std::size_t>(index)])();
}

}  // namespace gigsmith
