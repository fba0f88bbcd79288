#pragma once

#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace gigsmith {

// The player's figure in the office, one per avatar (the scene activates the chosen one). It
// shows one of three poses from the player's activity flags: asleep on the sofa, at the
// computer (working, playing or chatting, told apart by the effect above it) or standing
// idle, with the typing or snoring loop, and redraws on every event that starts or ends an
// activity.
class CharacterController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CharacterController";
  static void Reflect(engine::TypeBuilder<CharacterController>& type);

  engine::GameObject* IdlePlayer = nullptr;
  engine::GameObject* WorkPlayer = nullptr;  // at the computer, and asleep on the sofa
  engine::AudioSource* KeyboardSound = nullptr;
  engine::AudioSource* SnoreSounds = nullptr;
  engine::GameObject* FaderObject = nullptr;  // a short fade on every change of pose
  engine::GameObject* WorkFX = nullptr;
  engine::GameObject* PlayFX = nullptr;
  engine::GameObject* SleepFX = nullptr;
  engine::GameObject* ChatFX = nullptr;
  engine::Animator* _anim = nullptr;  // states "Sleep", "Work" and "Idle"

  void CheckPlayerState();
  void GoSleep();
  void GoWork();
  void GoIdle();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowFigure(engine::GameObject* figure, const char* state);
  void ShowOnlyEffect(engine::GameObject* effect);

  std::vector<EventSubscription> subscriptions_;
};

}  // namespace gigsmith
