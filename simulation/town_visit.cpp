// Going out to the town and coming back. While the character is on the map the clock advances
// no work (simulation/game_clock.cpp); neither call saves, the flags reach the file with the
// next save.
#include "core/game_manager.h"

namespace gigsmith {

void GameManager::GoToMap() {
  const BasePlayer& player = game_data.player_info;
  if (player.is_chating) StopChat();
  if (player.is_playing) StopPlay();
  if (player.is_sleep) WakeUp();
  game_data.player_info.is_on_map = true;
}

void GameManager::ReturnFromMap() { game_data.player_info.is_on_map = false; }

}  // namespace gigsmith
