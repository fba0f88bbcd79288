// The energizers: rockets for an instant refill of all five needs.
#include "core/action_transaction.h"
#include "core/game_manager.h"

namespace gigsmith {

Refusal GameManager::CanBuyEnergizer(int energizer) const {
  const auto& offers = game_database.Energizers;
  if (energizer < 0 || energizer >= static_cast<int>(offers.size())) return Refusal::UnknownItem;
  // A balance equal to the price is enough.
  if (offers[static_cast<std::size_t>(energizer)].rockets > game_data.player_info.diamonds)
    return Refusal::NotEnoughRockets;
  return Refusal::None;
}

Refusal GameManager::BuyEnergizer(int energizer) {
  if (const Refusal refusal = CanBuyEnergizer(energizer); refusal != Refusal::None) return refusal;
  const EnergizerOffer& offer = game_database.Energizers[static_cast<std::size_t>(energizer)];
  ActionTransaction action(*this);
  AddDiamonds(-offer.rockets, false);
  // Each need is held at 100; every gain still counts its quest key in full.
  for (const char* need : {"happy", "eat", "sleep", "communication", "heal"})
    AddPlayerState(need, offer.need_adds, false);
  AddExp(offer.exp, true);
  UpdateQuestCounter("energizers_used", 1, false, false);
  return Refusal::None;
}

}  // namespace gigsmith
