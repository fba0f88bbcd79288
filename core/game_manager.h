#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// The long-lived manager: created with the loader scene, kept across every scene change and
// reached through GameManager::Instance(). It owns the game model and every rule that
// changes it; the rule operations are defined in the file of their subsystem.
class GameManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GameManager";
  static void Reflect(engine::TypeBuilder<GameManager>& type);

  static GameManager* Instance() { return instance; }

  // Waits 1.5 s of game time, then replaces the open scenes with the named one.
  void LoadGameLevel(std::string name);

  static constexpr float kSceneChangeDelay = 1.5f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine _LoadLevelAfterDelay(std::string name);

  static GameManager* instance;
};

}  // namespace gigsmith
