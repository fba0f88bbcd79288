#pragma once

#include "core/game_model.h"

namespace gigsmith {

// The flag of room object `robj` (0 music box, 1 lamp, 2 cat, 3 posters, 4 stickers, 5 vinyl),
// or nullptr for any other number.
bool GameState::*RoomObjectFlag(int robj);

}  // namespace gigsmith
