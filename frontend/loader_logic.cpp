#include "frontend/loader_logic.h"

#include "core/game_manager.h"

namespace gigsmith {

void LoaderLogic::Reflect(engine::TypeBuilder<LoaderLogic>&) {}

void LoaderLogic::Start() {
  if (GameManager* manager = GameManager::Instance()) manager->LoadGameLevel("Menu");
}

}  // namespace gigsmith
