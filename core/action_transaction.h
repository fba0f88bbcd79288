#pragma once

#include <optional>

#include "core/game_event.h"

namespace gigsmith {

class GameManager;

// The scope of one player action. While it is open the manager's saves are put off and its
// notifications held; when the outermost one closes the game is saved once (if any step asked
// for a save) and then the held notifications are raised, each once, in the order of their
// first raise. An action opened inside another joins it.
//
//   Refusal GameManager::BuyCourse(int course) {
//     if (const Refusal refusal = CanBuyCourse(course); refusal != Refusal::None) return refusal;
//     ActionTransaction action(*this);
//     AddMoney(-offer.Price, false);
//     ...
//     return Refusal::None;
//   }
class ActionTransaction {
 public:
  explicit ActionTransaction(GameManager& manager);
  ~ActionTransaction();
  ActionTransaction(const ActionTransaction&) = delete;
  ActionTransaction& operator=(const ActionTransaction&) = delete;

 private:
  GameManager& manager_;
  bool outermost_;
  std::optional<HeldRaises> held_;
};

}  // namespace gigsmith
