/*
 * Nesting is counted in the manager's action_depth_: only the action that finds it at zero holds
 * raises, and its destructor saves first and releases them after.
 */
#include "core/action_transaction.h"

#include "core/game_manager.h"

namespace gigsmith {

ActionTransaction::ActionTransaction(GameManager& manager) : manager_(manager), outermost_(manager.action_depth_ == 0) {
  ++manager_.action_depth_;
  if (outermost_) {
    manager_.action_save_pending_ = false;
    held_.emplace();
  }
}

ActionTransaction::~ActionTransaction() {
  --manager_.action_depth_;
  if (!outermost_) return;
  if (manager_.action_save_pending_) {
    manager_.action_save_pending_ = false;
    manager_.SaveGame();
  }
  held_->Release();
}

}  // namespace gigsmith
