// The town's purchases: the bar's offers, the three businesses, the mall's room objects and the
// consulting firm's trend report. Prices and amounts are the catalogue's.
#include "core/action_transaction.h"
#include "core/game_manager.h"
#include "simulation/room_object_flags.h"

namespace gigsmith {
namespace {

// A negative index or one past the end gives null: with three offers, 0 to 2 are found and -1 or 3
// is not. The pointer leads into the list itself, so nothing is copied.
template <class T>
const T* Offer(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// The answer is a pointer to member, so CanBuyBusiness can read and BuyBusiness can set the same
// flag through one mapping. An unknown number gives null, which must be tested before it is
// applied to a BusinessStates.
bool BusinessStates::*BusinessFlag(int business) {
  switch (business) {
    case 0:
      return &BusinessStates::has_bar;
    case 1:
      return &BusinessStates::has_store;
    case 2:
      return &BusinessStates::has_consulting;
    default:
      return nullptr;
  }
}

}  // namespace

Refusal GameManager::CanBuyBarElement(int element) const {
  const BarOffer* offer = Offer(game_database.BarOffers, element);
  if (offer == nullptr) return Refusal::UnknownItem;
  // Tiredness comes first: a tired player is sent to the energizers, whatever the purse.
  if (game_data.player_info.sleep <= kTooTiredSleep) return Refusal::Unavailable;
  if (offer->price > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

// The check is run again here, so a caller need not have asked first, and passing it is what makes
// the unchecked index below valid. A refusal returns before the action opens, with nothing
// changed.
Refusal GameManager::BuyBarElement(int element) {
  if (const Refusal refusal = CanBuyBarElement(element); refusal != Refusal::None) return refusal;
  const BarOffer& offer = game_database.BarOffers[static_cast<std::size_t>(element)];
  ActionTransaction action(*this);
  AddMoney(-offer.price, false);
  // The catalogue states the cost as an amount to take, so it is negated: a sleep_cost of 5 is
  // passed on as -5.
  AddPlayerState("sleep", -offer.sleep_cost, false);
  AddPlayerState(offer.need, offer.need_adds, false);
  AddExp(offer.exp, true);
  UpdateQuestCounter("bar_item_purchased", 1, false, false);
  return Refusal::None;
}

Refusal GameManager::CanBuyBusiness(int business) const {
  const TownOffer* offer = Offer(game_database.Businesses, business);
  bool BusinessStates::*flag = BusinessFlag(business);
  // Both halves are needed: a fourth catalogue entry, index 3, would be found in the list but has
  // no flag to record it, so it is refused. The lines below use both pointers and rely on this
  // test.
  if (offer == nullptr || flag == nullptr) return Refusal::UnknownItem;
  if (game_data.business.*flag) return Refusal::AlreadyOwned;
  if (offer->price > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::BuyBusiness(int business) {
  if (const Refusal refusal = CanBuyBusiness(business); refusal != Refusal::None) return refusal;
  const TownOffer& offer = game_database.Businesses[static_cast<std::size_t>(business)];
  {
    // The inner block closes the action before the achievement call; without it the action would
    // stay open until the return. If BuyBusiness runs within another action, the save still waits
    // for that outer one.
    ActionTransaction action(*this);
    game_data.business.*BusinessFlag(business) = true;
    AddMoney(-offer.price, false);
    AddExp(offer.exp, true);
  }
  // Reported once the purchase is kept.
  UnlockBusinessmanAchievement();
  return Refusal::None;
}

Refusal GameManager::CanBuyMallItem(int element) const {
  const TownOffer* offer = Offer(game_database.MallItems, element);
  bool GameState::*owned = RoomObjectFlag(element);
  // Entry and flag are looked up by the same number, so the order of MallItems must match the
  // numbering of RoomObjectFlag.
  if (offer == nullptr || owned == nullptr) return Refusal::UnknownItem;
  if (game_data.game_state.*owned) return Refusal::AlreadyOwned;
  if (offer->price > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

Refusal GameManager::BuyMallItem(int element) {
  if (const Refusal refusal = CanBuyMallItem(element); refusal != Refusal::None) return refusal;
  const TownOffer& offer = game_database.MallItems[static_cast<std::size_t>(element)];
  ActionTransaction action(*this);
  AddMoney(-offer.price, false);
  AddExp(offer.exp, false);
  // Saves, then shows the object in the office (OnRoomObjectsChanged).
  AddRoomObject(element, true);
  return Refusal::None;
}

Refusal GameManager::CanBuyConsultingUpdate() const {
  // A balance equal to the price is enough.
  if (game_database.TrendReport.price > game_data.player_info.money) return Refusal::NotEnoughMoney;
  return Refusal::None;
}

// Ownership is not tested: the report can be bought again, and each purchase overwrites the
// previous report and its day.
Refusal GameManager::BuyConsultingUpdate() {
  if (const Refusal refusal = CanBuyConsultingUpdate(); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  Trands& trends = game_data.trands;
  // The report is a copy: the market keeps its own schedule, the report ages from today.
  trends.my.popular_platform = trends.current.popular_platform;
  trends.my.popular_genre = trends.current.popular_genre;
  trends.my.popular_theme = trends.current.popular_theme;
  trends.my.popular_addon = trends.current.popular_addon;
  trends.my.update_day = game_data.player_info.day_number;
  AddExp(game_database.TrendReport.exp, false);
  AddMoney(-game_database.TrendReport.price, true);
  return Refusal::None;
}

void GameManager::ReflectTownOps(engine::TypeBuilder<GameManager>& type) {
  using M = GameManager;
  type.Op("GoToMap", &M::GoToMap)
      .Op("ReturnFromMap", &M::ReturnFromMap)
      .Op("BuyBarElement", &M::BuyBarElement)
      .Op("BuyBusiness", &M::BuyBusiness)
      .Op("BuyMallItem", &M::BuyMallItem)
      .Op("BuyConsultingUpdate", &M::BuyConsultingUpdate)
      .Op("BuyEnergizer", &M::BuyEnergizer);
}

}  // namespace gigsmith
