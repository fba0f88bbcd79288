// The offices: buying one (its seats for the team, its experience, the move into it, the growth
// achievement) and moving between the rooms the player owns.
#include "core/action_transaction.h"
#include "core/game_manager.h"

namespace gigsmith {
namespace {

// The owned flag of office 0 to 3; the caller has checked the index.
template <class State>
auto& OfficeFlag(State& state, int office) {
  switch (office) {
    case 0:
      return state.office_0;
    case 1:
      return state.office_1;
    case 2:
      return state.office_2;
    default:
      return state.office_3;
  }
}

constexpr int kFirstOffice = 0;
constexpr int kLastOffice = GameManager::kRooms - 2;

}  // namespace

void GameManager::ReflectOfficeOps(engine::TypeBuilder<GameManager>& type) {
  type.Op("BuyOffice", &GameManager::BuyOffice).Op("SwitchOffice", &GameManager::SwitchOffice);
}

bool GameManager::OwnsOffice(int office) const {
  if (office < kFirstOffice || office > kLastOffice) return false;
  return OfficeFlag(game_data.game_state, office);
}

Refusal GameManager::CanBuyOffice(int office) const {
  const OfficeDetail* detail = office <= kLastOffice ? game_database.Office(office) : nullptr;
  if (detail == nullptr) return Refusal::UnknownItem;
  if (OwnsOffice(office)) return Refusal::AlreadyOwned;
  if (game_data.player_info.level < detail->level_need) return Refusal::LevelTooLow;
  if (detail->price > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::BuyOffice(int office) {
  if (const Refusal refusal = CanBuyOffice(office); refusal != Refusal::None) return refusal;
  {
    ActionTransaction action(*this);
    const OfficeDetail& detail = *game_database.Office(office);
    OfficeFlag(game_data.game_state, office) = true;
    game_data.game_state.current_room = office + 1;  // the player moves in at once; the camera follows
    game_data.team.max_team += detail.seats;
    AddExp(detail.exp, false);
    AddMoneyOn(MoneyLine::Purchases, -detail.price, false);
    SaveGame();
  }
  // The business has outgrown the home room: reported once the purchase is kept, again with
  // every later office (the service keeps it won).
  UnlockGrowthAchievement();
  return Refusal::None;
}

Refusal GameManager::CanSwitchOffice(int room) const {
  if (room < 0 || room >= kRooms) return Refusal::UnknownItem;
  if (room > 0 && !OwnsOffice(room - 1)) return Refusal::NotOwned;
  return Refusal::None;
}

Refusal GameManager::SwitchOffice(int room) {
  if (const Refusal refusal = CanSwitchOffice(room); refusal != Refusal::None) return refusal;
  game_data.game_state.current_room = room;
  return Refusal::None;
}

}  // namespace gigsmith
