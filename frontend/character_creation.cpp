// Character creation, the second half of the menu's controller: the avatar, the class that
// fixes the starting skills, and the name; saving it leaves the menu for the game.

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/menu_logic.h"

namespace gigsmith {

int MenuLogic::_AvatarCount() const {
  GameManager* manager = GameManager::Instance();
  return manager ? static_cast<int>(manager->game_database.PlayerAvatars.size()) : 0;
}

void MenuLogic::_ShowAvatar() {
  GameManager* manager = GameManager::Instance();
  if (PlayerSprite == nullptr || manager == nullptr) return;
  const auto& avatars = manager->game_database.PlayerAvatars;
  if (current_avatar >= 0 && current_avatar < static_cast<int>(avatars.size()))
    PlayerSprite->SetSprite(avatars[static_cast<std::size_t>(current_avatar)]);
}

void MenuLogic::toggleCreator() {
  current_avatar = 0;
  _ShowAvatar();
}

void MenuLogic::nextAvatar() {
  const int count = _AvatarCount();
  current_avatar = current_avatar + 1 >= count ? 0 : current_avatar + 1;
  _ShowAvatar();
  _playTapSound();
}

void MenuLogic::prevAvatar() {
  const int count = _AvatarCount();
  current_avatar = current_avatar <= 0 ? (count > 0 ? count - 1 : 0) : current_avatar - 1;
  _ShowAvatar();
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

}  // namespace gigsmith
