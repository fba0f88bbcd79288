/*
 * Checks every frame until the splash is inactive or absent and a GameManager exists, then asks
 * once for the menu.
 */
#include "frontend/loader_logic.h"

#include "core/game_manager.h"
#include "engine/core/engine.h"

namespace gigsmith {

void LoaderLogic::Reflect(engine::TypeBuilder<LoaderLogic>& type) {
  type.Field("SplashObj", &LoaderLogic::SplashObj).Field("LoaderObj", &LoaderLogic::LoaderObj);
}

void LoaderLogic::Update(float) {
  if (_is_started) return;
  if (SplashObj != nullptr && SplashObj->activeSelf()) return;
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // Set only after both waits have passed, so earlier frames try again.
  _is_started = true;
  if (SplashObj != nullptr) engine::Destroy(SplashObj);
  SplashObj = nullptr;
  manager->LoadGameLevel("Menu");
}

}  // namespace gigsmith
