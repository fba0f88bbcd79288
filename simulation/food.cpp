// Meals from the fridge: they cost money and restore food and mood.
#include "core/action_transaction.h"
#include "core/game_manager.h"

namespace gigsmith {
namespace {

// Sells meals from the catalogue as one action: the offer, the level and the money are checked,
// then the price is taken, the needs rise and the game is saved. Buying repeats the whole check
// itself, so a caller need not ask first.
const FoodOffer* FindFood(const GameDatas& catalogue, int offer) {
  if (offer < 0 || static_cast<std::size_t>(offer) >= catalogue.FridgeOffers.size()) return nullptr;
  return &catalogue.FridgeOffers[static_cast<std::size_t>(offer)];
}

}  // namespace

Refusal GameManager::CanBuyFood(int offer) const {
  const FoodOffer* food = FindFood(game_database, offer);
  if (food == nullptr) return Refusal::UnknownItem;
  // The level is tested before the price: a meal both locked and too dear is refused for its
  // level.
  if (game_data.player_info.level < food->RequiredLevel) return Refusal::LevelTooLow;
  if (food->MoneyNeed > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::BuyFood(int offer) {
  if (const Refusal refusal = CanBuyFood(offer); refusal != Refusal::None) return refusal;
  const FoodOffer food = *FindFood(game_database, offer);
  ActionTransaction action(*this);
  // The cat doubles gains only, so the price is taken as it stands.
  AddMoney(-food.MoneyNeed, false);
  AddPlayerState("eat", food.FoodAdds, false);
  if (food.MoodAdds > 0) AddPlayerState("happy", food.MoodAdds, false);
  SaveGame();
  return Refusal::None;
}

}  // namespace gigsmith
