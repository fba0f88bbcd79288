// Character creation, the second half of the menu's controller: the avatar, the class that
// fixes the starting skills, and the name; saving it leaves the menu for the game.

#include <iterator>

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "frontend/menu_logic.h"
#include "frontend/player_name.h"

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

int MenuLogic::AvatarCount() const {
  GameManager* manager = GameManager::Instance();
  return manager ? static_cast<int>(manager->game_database.PlayerAvatars.size()) : 0;
}

void MenuLogic::ShowAvatar() {
  GameManager* manager = GameManager::Instance();
  if (PlayerSprite == nullptr || manager == nullptr) return;
  const auto& avatars = manager->game_database.PlayerAvatars;
  if (current_avatar >= 0 && current_avatar < static_cast<int>(avatars.size()))
    PlayerSprite->SetSprite(avatars[static_cast<std::size_t>(current_avatar)]);
}

void MenuLogic::toggleCreator() {
  current_avatar = 0;
  ShowAvatar();
}

void MenuLogic::nextAvatar() {
  const int count = AvatarCount();
  current_avatar = current_avatar + 1 >= count ? 0 : current_avatar + 1;
  ShowAvatar();
  _playTapSound();
}

void MenuLogic::prevAvatar() {
  const int count = AvatarCount();
  current_avatar = current_avatar <= 0 ? (count > 0 ? count - 1 : 0) : current_avatar - 1;
  ShowAvatar();
  _playTapSound();
}

void MenuLogic::goNextFromAvatar() {
  if (classUI != nullptr) classUI->SetActive(true);
  _playTapSound();
}

void MenuLogic::ConfirmClass(int classn) {
  current_special = classn;
  if (classUI != nullptr) classUI->SetActive(false);
  if (nameUI != nullptr) nameUI->SetActive(true);
  _playTapSound();
}

void MenuLogic::validateCreation() {
  if (nameButton == nullptr || nameField == nullptr) return;
  // Any character counts, a single space too: the name is not trimmed.
  nameButton->SetInteractable(!nameField->GetText().empty());
}

void MenuLogic::LimitName() {
  if (nameField == nullptr) return;
  const std::string limited = TypedName();
  if (limited != nameField->GetText()) nameField->SetText(limited);
}

std::string MenuLogic::TypedName() const {
  if (nameField == nullptr) return {};
  return PlayerNameForSave(nameField->GetText(), nameField->characterLimit);
}

void MenuLogic::saveCharacter() {
  GameManager* manager = GameManager::Instance();
  const std::string name = TypedName();
  // A second confirmation (Enter and the button in one frame) or an empty name saves nothing.
  if (manager == nullptr || _transition_running || name.empty()) return;

  if (nameUI != nullptr) nameUI->SetActive(false);
  BasePlayer& player = manager->game_data.player_info;
  player.player_created = true;
  player.name = name;
  player.avatar = current_avatar;
  manager->LogCharacterSelectedEvent(current_avatar);
  player.diamonds = static_cast<double>(kStartingRockets);
  player.money = static_cast<double>(kStartingMoney);
  manager->game_data.game_state.has_kitty = true;
  manager->game_data.game_state.has_posters = true;
  if (current_special >= 0 && current_special < static_cast<int>(std::size(kClassSkills))) {
    const ClassSkills& skills = kClassSkills[current_special];
    player.development = skills.development;
    player.apps = skills.apps;
    player.games = skills.games;
    player.speed = skills.speed;
    player.design = skills.design;
    player.art = skills.art;
    player.management = skills.management;
    player.marketing = skills.marketing;
  }
  // Saved before the scene changes, so the character survives an exit during the transition.
  manager->SaveGame();
  StartTransition(goToGame());
  _playTapSound();
}

}  // namespace gigsmith
