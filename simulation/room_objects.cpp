// The computer (parts, tuning, damage, repair) and the buyable room objects.
#include <vector>

#include "core/action_transaction.h"
#include "core/game_manager.h"
#include "engine/core/random.h"
#include "simulation/room_object_flags.h"

namespace gigsmith {
namespace {

// Paid for each tuning attempt, whether it succeeds or fails.
constexpr double kTuneExp = 50.0;
constexpr double kRepairExp = 25.0;

// The installed part, or nullptr for none (-1) and for an index outside the catalogue.
const PCDetail* InstalledPart(const std::vector<PCDetail>& parts, int index) {
  // With two parts, 0 and 1 give a pointer, while -1 and 2 give nullptr. The pointer leads into
  // the vector itself, so it must not be kept across a change to that list.
  if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return nullptr;
  return &parts[static_cast<std::size_t>(index)];
}

}  // namespace

// The result is a pointer to a member, not to a value: the caller applies it to its own GameState,
// as AddRoomObject does, and has to test it for nullptr first.
bool GameState::*RoomObjectFlag(int robj) {
  switch (robj) {
    case 0:
      return &GameState::has_boombox;
    case 1:
      return &GameState::has_lamp;
    case 2:
      return &GameState::has_kitty;
    case 3:
      return &GameState::has_posters;
    case 4:
      return &GameState::has_stickers;
    case 5:
      return &GameState::has_vinyl;
    default:
      return nullptr;
  }
}

// Reads the totals that BuyPCDetail stored; nothing is added up here.
int GameManager::GetPCState(bool is_power) {
  return is_power ? game_data.room_state.pc_power : game_data.room_state.pc_graphics;
}

bool GameManager::GetPCDamageState() { return game_data.room_state.is_damaged; }

// The flag is set before the save and the event, so both see the new value. The event is raised
// even if the flag did not change.
void GameManager::SetPCDamageState(bool damage_state, bool save_game) {
  game_data.room_state.is_damaged = damage_state;
  if (save_game) SaveGame();
  OnPCDamageChanged.Raise();
}

// Installs the part without taking money or checking the index, the level or the price; BuyPCPart
// does that before calling.
void GameManager::BuyPCDetail(bool is_monitor, int detail_index, bool save_game) {
  RoomObjectsStates& room = game_data.room_state;
  (is_monitor ? room.pc_monitor : room.pc_box) = detail_index;

  const auto& cases = game_database.PC_Blocks;
  const auto& monitors = game_database.PC_Monitors;
  const PCDetail* box = InstalledPart(cases, room.pc_box);
  const PCDetail* monitor = InstalledPart(monitors, room.pc_monitor);
  // Both totals are rebuilt from the two slots instead of adjusted, so a replaced part leaves
  // nothing behind. An empty slot adds 0: a case with power 3 and no monitor gives 3.
  room.pc_power = (box ? box->power : 0) + (monitor ? monitor->power : 0);
  room.pc_graphics = (box ? box->graphics : 0) + (monitor ? monitor->graphics : 0);

  // With the best case and the best monitor no further upgrade exists: the quest is reached.
  const auto last = [](const std::vector<PCDetail>& parts) { return static_cast<long long>(parts.size()) - 1; };
  // The size is made signed before 1 is taken off, so an empty list gives -1 and not a huge
  // number. With three cases and three monitors, slots 2 and 2 are complete, 2 and 1 are not.
  const bool complete = room.pc_box >= last(cases) && room.pc_monitor >= last(monitors);
  UpdateQuestCounter("pc_upgraded", 1, complete, false);
  if (save_game) SaveGame();
  OnPCDetailsChanged.Raise();
}

// Changes nothing, and reports the first reason that applies: unknown part, already owned, level,
// then money.
Refusal GameManager::CanBuyPCPart(bool is_monitor, int detail_index) const {
  const auto& parts = is_monitor ? game_database.PC_Monitors : game_database.PC_Blocks;
  const PCDetail* part = InstalledPart(parts, detail_index);
  if (part == nullptr) return Refusal::UnknownItem;
  const RoomObjectsStates& room = game_data.room_state;
  // An index outside the catalogue counts as nothing installed.
  const int installed = InstalledPart(parts, is_monitor ? room.pc_monitor : room.pc_box) != nullptr
                            ? (is_monitor ? room.pc_monitor : room.pc_box)
                            : -1;
  // A higher index stands for a better part. With part 2 installed, 0 to 2 are refused and 3 is
  // allowed; parts may be skipped, so with nothing installed 2 can be bought at once.
  if (installed >= detail_index) return Refusal::AlreadyOwned;
  if (game_data.player_info.level < part->need_level) return Refusal::LevelTooLow;
  if (part->price > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::BuyPCPart(bool is_monitor, int detail_index) {
  if (const Refusal refusal = CanBuyPCPart(is_monitor, detail_index); refusal != Refusal::None) return refusal;
  const auto& parts = is_monitor ? game_database.PC_Monitors : game_database.PC_Blocks;
  // The check above has already refused any index outside the list, so this access needs no test
  // of its own.
  const double price = parts[static_cast<std::size_t>(detail_index)].price;
  ActionTransaction action(*this);
  // Money and experience change first, because the installation ends with the save, which then
  // comes after all three.
  AddMoney(-price, false);
  AddExp(kPurchaseExp, false);
  BuyPCDetail(is_monitor, detail_index, true);
  return Refusal::None;
}

Refusal GameManager::CanTuneComputer() const {
  // Only a whole computer (a case and a monitor) can be tuned.
  const RoomObjectsStates& room = game_data.room_state;
  if (InstalledPart(game_database.PC_Blocks, room.pc_box) == nullptr ||
      InstalledPart(game_database.PC_Monitors, room.pc_monitor) == nullptr)
    return Refusal::NotOwned;
  // The price depends on the current tuning level. Having exactly the price is enough.
  if (TunePrice(game_data.room_state.pc_tune) > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

// Refusal::None means that the attempt was paid for and made, not that it succeeded. The result of
// TunePC is dropped here; the outcome is seen in pc_tune and the damage flag.
Refusal GameManager::TuneComputer() {
  if (const Refusal refusal = CanTuneComputer(); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  TunePC(true);
  return Refusal::None;
}

Refusal GameManager::CanRepairComputer() const {
  // An intact computer has nothing to repair; a repair is never paid for nothing.
  if (!game_data.room_state.is_damaged) return Refusal::Unavailable;
  // A failed tuning has already lowered pc_tune, so after a failure at level 3 the repair is
  // priced for level 2.
  if (RepairPrice(game_data.room_state.pc_tune) > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::RepairComputer() {
  if (const Refusal refusal = CanRepairComputer(); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  FixPC(true);
  return Refusal::None;
}

bool GameManager::TunePC(bool save_game) {
  RoomObjectsStates& room = game_data.room_state;
  // The level is copied once, so the price, the chance and the new level all start from the same
  // number.
  const int tune = room.pc_tune;
  AddMoney(-TunePrice(tune), false);
  AddExp(kTuneExp, false);

  const int roll = engine::Random::Global().Range(1, 101);  // 1 to 100
  const int chance = TuneChance(tune);
  // The chance is a percentage: at 30 the rolls 1 to 30 succeed and 31 to 100 fail.
  const bool success = chance > 0 && roll <= chance;
  // From level 3 a success leads to 4 and a failure to 2; a failure at 0 stays at 0.
  room.pc_tune = success ? tune + 1 : (tune > 0 ? tune - 1 : 0);
  OnPCTuneChanged.Raise();
  SetPCDamageState(!success, save_game);
  UpdateQuestCounter(success ? "pc_tuned" : "pc_broken", 1, false, false);
  return success;
}

void GameManager::FixPC(bool save_game) {
  const int tune = game_data.room_state.pc_tune;
  // If work was already started, the character is marked as working again before the repair is
  // charged.
  if (game_data.work_info.work_started) {
    game_data.player_info.is_work = true;
    OnPlayerSleep.Raise();  // the character view goes back to work
  }
  AddMoney(-RepairPrice(tune), false);
  AddExp(kRepairExp, false);
  SetPCDamageState(false, save_game);
  // The repair leaves pc_tune as it is: a level lost in a failed attempt does not come back.
  OnPCTuneChanged.Raise();
  UpdateQuestCounter("pc_fixed", 1, false, false);
}

// An unknown number sets no flag, yet the save and the event still happen.
void GameManager::AddRoomObject(int robj, bool /*save_game*/) {
  if (bool GameState::*flag = RoomObjectFlag(robj)) game_data.game_state.*flag = true;
  // A purchase is always kept, whatever the caller asked.
  SaveGame();
  OnRoomObjectsChanged.Raise();
}

bool GameManager::GetBoomBox() { return game_data.room_state.boomBox; }

// This state is separate from has_boombox, the ownership flag that AddRoomObject sets; neither
// call changes the other's value.
void GameManager::SetBoomBox(bool new_boombox, bool save_game) {
  game_data.room_state.boomBox = new_boombox;
  if (save_game) SaveGame();
  OnBoomboxChanged.Raise();
}

bool GameManager::GetLamp() { return game_data.room_state.lavaLamp; }

// As with the music box, has_lamp is left alone, and the event is raised even for an unchanged
// value.
void GameManager::SetLampBox(bool new_lamp, bool save_game) {
  game_data.room_state.lavaLamp = new_lamp;
  if (save_game) SaveGame();
  OnLampChanged.Raise();
}

}  // namespace gigsmith
