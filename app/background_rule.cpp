#include "app/background_rule.h"

#include <string>

#include "core/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

void PayTimeAway(engine::SceneManager& scenes) {
  if (scenes.activeSceneName() != GameManager::kGameScene) return;
  engine::GameObject* controller = scenes.Find(kGameControllerObject);
  if (controller == nullptr) return;
  std::string error;
  const engine::FoundOperation found = engine::FindOperation(*controller, kOfflineEarningsOperation, error);
  if (found.operation == nullptr) return;
  if (!found.operation->invoke(*found.component, {}, error))
    engine::Log::Error(std::string("The time away was not paid: ") + error);
}

}  // namespace gigsmith
