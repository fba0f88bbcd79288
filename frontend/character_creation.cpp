// Character creation, the second half of the menu's controller: the avatar, the class that
// fixes the starting skills, and the name; saving it leaves the menu for the game.

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "frontend/menu_logic.h"
#include "frontend/player_name.h"

namespace gigsmith {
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

  // Saved before the scene changes, so the character survives an exit during the transition.
  if (manager->CreateCharacter(name, current_avatar, current_special) != Refusal::None) return;
  if (nameUI != nullptr) nameUI->SetActive(false);
  StartTransition(goToGame());
  _playTapSound();
}

}  // namespace gigsmith
