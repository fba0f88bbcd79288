/*
 * Mirrors the computer's parts and damage from the room state onto scene objects. The two update
 * methods read the model independently, each tied to its own event, so a change of damage does not
 * touch the sprites. OnEnable draws both before subscribing and OnDisable ends both subscriptions.
 */
#include "widgets/pc_controller.h"

#include "core/game_manager.h"
#include "engine/ui/sprite_renderer.h"
#include "widgets/widget_util.h"

namespace gigsmith {
namespace {

// Shows the part's sprite on the object, or hides the object when no part (or an index the
// catalogue does not hold) is installed.
void ShowPart(engine::GameObject* object, const std::vector<PCDetail>& parts, int index) {
  if (object == nullptr) return;
  const PCDetail* part = widgets::PartAt(parts, index);
  // Visibility is set either way, so an object hidden for lack of a part comes back once one is
  // installed.
  widgets::SetShown(object, part != nullptr);
  if (part == nullptr) return;
  if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->sprite = part->DetailSprite;
}

}  // namespace

void PCController::Reflect(engine::TypeBuilder<PCController>& type) {
  type.Field("PCBlock", &PCController::PCBlock)
      .Field("PCMonitor", &PCController::PCMonitor)
      .Field("Damaged", &PCController::Damaged)
      .Op("UpdatePCDetails", &PCController::UpdatePCDetails)
      .Op("UpdatePCDamage", &PCController::UpdatePCDamage);
}

void PCController::OnEnable() {
  // Changes made while the object was disabled raised no redraw here, so both halves are brought
  // up to date first.
  UpdatePCDetails();
  UpdatePCDamage();
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  details_subscription_ = manager->OnPCDetailsChanged.SubscribeScoped(this, &PCController::UpdatePCDetails);
  damage_subscription_ = manager->OnPCDamageChanged.SubscribeScoped(this, &PCController::UpdatePCDamage);
}

void PCController::OnDisable() {
  details_subscription_.Reset();
  damage_subscription_.Reset();
}

void PCController::UpdatePCDetails() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const RoomObjectsStates& room = manager->Model().room_state;
  // Each index counts within its own list: a pc_monitor of 1 means the second entry of PC_Monitors
  // and says nothing about PC_Blocks.
  ShowPart(PCMonitor, manager->game_database.PC_Monitors, room.pc_monitor);
  ShowPart(PCBlock, manager->game_database.PC_Blocks, room.pc_box);
}

void PCController::UpdatePCDamage() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  widgets::SetShown(Damaged, manager->Model().room_state.is_damaged);
}

}  // namespace gigsmith
