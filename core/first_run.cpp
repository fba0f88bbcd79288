// What the menu's first-run windows remember: each is shown until the player closes it once.
#include "core/game_manager.h"

namespace gigsmith {

void GameManager::MarkWelcomeShown() {
  game_data.game_state.welcome_shown = true;
  SaveGame();
}

void GameManager::MarkPrivacyShown() {
  game_data.game_state.privacy_shown = true;
  SaveGame();
}

}  // namespace gigsmith
