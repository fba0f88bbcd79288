#include "core/game_manager.h"

namespace gigsmith {

// The game clock's rules (the in-day time, the state tick, the day end) belong to the player
// simulation in simulation/, which defines this operation; this file goes when it lands.
void GameManager::_UpdateGameTime() {}

}  // namespace gigsmith
