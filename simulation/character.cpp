// Creating the player's character: a name, an avatar and a class that fixes the starting skills.
#include <iterator>

#include "core/action_transaction.h"
#include "core/game_manager.h"

namespace gigsmith {
namespace {

// The starting skills of the three classes.
struct ClassSkills {
  int development, apps, games, speed, design, art, management, marketing;
};
constexpr ClassSkills kClassSkills[] = {
    {5, 3, 2, 3, 1, 1, 1, 1},  // 0: development
    {1, 2, 3, 2, 5, 5, 1, 1},  // 1: design and art
    {1, 2, 1, 5, 1, 1, 5, 3},  // 2: speed, management and marketing
};

}  // namespace

Refusal GameManager::CanCreateCharacter(const std::string& name, int avatar) const {
  // A career that exists is never written over by a second creation.
  if (game_data.player_info.player_created) return Refusal::AlreadyOwned;
  if (name.empty()) return Refusal::Unavailable;
  if (avatar < 0 || static_cast<std::size_t>(avatar) >= game_database.PlayerAvatars.size()) return Refusal::UnknownItem;
  return Refusal::None;
}

Refusal GameManager::CreateCharacter(const std::string& name, int avatar, int player_class) {
  if (const Refusal refusal = CanCreateCharacter(name, avatar); refusal != Refusal::None) return refusal;
  ActionTransaction action(*this);
  BasePlayer& player = game_data.player_info;
  player.player_created = true;
  player.name = name;
  player.avatar = avatar;
  LogCharacterSelectedEvent(avatar);
  player.diamonds = kStartingRockets;
  player.money = kStartingMoney;
  game_data.game_state.has_kitty = true;
  game_data.game_state.has_posters = true;
  // A class outside the three changes no skill.
  if (player_class >= 0 && player_class < static_cast<int>(std::size(kClassSkills))) {
    const ClassSkills& skills = kClassSkills[player_class];
    player.development = skills.development;
    player.apps = skills.apps;
    player.games = skills.games;
    player.speed = skills.speed;
    player.design = skills.design;
    player.art = skills.art;
    player.management = skills.management;
    player.marketing = skills.marketing;
  }
  SaveGame();
  return Refusal::None;
}

}  // namespace gigsmith
