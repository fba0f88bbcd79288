#pragma once

#include "services/local_game_service.h"

namespace gigsmith {

// The game-service account as this build defines it for the local service: every achievement
// of GameServiceIds with its steps as the game reports them (the growth achievement hidden until
// it is won), and the four leaderboards.
LocalGameServiceAccount GameServiceAccount();

}  // namespace gigsmith
