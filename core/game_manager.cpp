#include "core/game_manager.h"

#include "engine/core/engine.h"

namespace gigsmith {

GameManager* GameManager::instance = nullptr;

void GameManager::Reflect(engine::TypeBuilder<GameManager>& type) {
  type.Op("LoadGameLevel", &GameManager::LoadGameLevel);
}

void GameManager::Awake() {
  if (instance == nullptr) {
    instance = this;
  } else if (instance != this) {
    // A second manager (from a scene loaded later) gives way to the first.
    engine::Destroy(gameObject());
  }
  engine::Scenes().DontDestroyOnLoad(gameObject());
}

void GameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameManager::LoadGameLevel(std::string name) { StartRoutine(_LoadLevelAfterDelay(std::move(name))); }

engine::Routine GameManager::_LoadLevelAfterDelay(std::string name) {
  co_await engine::WaitForSeconds(kSceneChangeDelay);
  engine::Scenes().LoadScene(name);
}

}  // namespace gigsmith
