#pragma once
// TEMPORARY until the shared action scope lands on main.
#include "core/game_manager.h"
namespace gigsmith {
class ActionTransaction {
 public:
  explicit ActionTransaction(GameManager&) {}
};
}  // namespace gigsmith
