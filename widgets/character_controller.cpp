/*
 * Picks the figure, animation state, sound loop and effect that match the player's activity flags.
 * The subscribed events all lead to CheckPlayerState, which reads the flags afresh from the model
 * and calls one of the three Go methods. Each of those swaps the figure through ShowFigure, sets
 * the sounds and ends in ShowOnlyEffect, so nothing from the previous pose is left on.
 */
#include "widgets/character_controller.h"

#include "core/game_manager.h"
#include "engine/ui/animator.h"
#include "engine/ui/audio_source.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using widgets::SetShown;

void CharacterController::Reflect(engine::TypeBuilder<CharacterController>& type) {
  type.Field("IdlePlayer", &CharacterController::IdlePlayer)
      .Field("WorkPlayer", &CharacterController::WorkPlayer)
      .Field("KeyboardSound", &CharacterController::KeyboardSound)
      .Field("SnoreSounds", &CharacterController::SnoreSounds)
      .Field("FaderObject", &CharacterController::FaderObject)
      .Field("WorkFX", &CharacterController::WorkFX)
      .Field("PlayFX", &CharacterController::PlayFX)
      .Field("SleepFX", &CharacterController::SleepFX)
      .Field("ChatFX", &CharacterController::ChatFX)
      .Op("CheckPlayerState", &CharacterController::CheckPlayerState)
      .Op("GoSleep", &CharacterController::GoSleep)
      .Op("GoWork", &CharacterController::GoWork)
      .Op("GoIdle", &CharacterController::GoIdle);
}

void CharacterController::Start() {
  _anim = gameObject()->GetComponent<engine::Animator>();
  // Draws the current pose at once, since an activity may already be under way before the first
  // event arrives; the animator must be fetched first for its state to be played.
  CheckPlayerState();
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  for (Event GameManager::*event :
       {&GameManager::OnContractStarted, &GameManager::OnContractEnded, &GameManager::OnPlayerSleep,
        &GameManager::OnPlayerChating, &GameManager::OnPlayerPlay, &GameManager::OnEducationStarted,
        &GameManager::OnEducationEnded, &GameManager::OnResearchStarted, &GameManager::OnResearchEnded,
        &GameManager::OnProjectStarted, &GameManager::OnProjectEnded})
    subscriptions_.push_back((manager->*event).SubscribeScoped(this, &CharacterController::CheckPlayerState));
}

// The subscriptions call back into this object, so they are dropped before it goes away.
void CharacterController::OnDestroy() { subscriptions_.clear(); }

void CharacterController::CheckPlayerState() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const BasePlayer& player = manager->Model().player_info;
  // Sleep outranks the other flags: a player marked both asleep and working is shown asleep.
  if (player.is_sleep)
    GoSleep();
  else if (player.is_work || player.is_playing || player.is_chating)
    GoWork();
  else
    GoIdle();
}

void CharacterController::GoSleep() {
  ShowFigure(WorkPlayer, "Sleep");
  widgets::Stop(KeyboardSound);
  widgets::PlayLoop(SnoreSounds);
  ShowOnlyEffect(SleepFX);
}

void CharacterController::GoWork() {
  ShowFigure(WorkPlayer, "Work");
  widgets::Stop(SnoreSounds);
  widgets::PlayLoop(KeyboardSound);
  const GameManager* manager = GameManager::Instance();
  const BasePlayer* player = manager ? &manager->Model().player_info : nullptr;
  engine::GameObject* effect = nullptr;
  if (player != nullptr) {
    // Several flags may be set together and one effect is chosen: chatting comes before playing,
    // and playing before working. Called directly with none of them set, the method shows the work
    // pose without an effect.
    if (player->is_chating)
      effect = ChatFX;
    else if (player->is_playing)
      effect = PlayFX;
    else if (player->is_work)
      effect = WorkFX;
  }
  ShowOnlyEffect(effect);
}

void CharacterController::GoIdle() {
  ShowFigure(IdlePlayer, "Idle");
  widgets::Stop(KeyboardSound);
  widgets::Stop(SnoreSounds);
  ShowOnlyEffect(nullptr);
}

void CharacterController::ShowFigure(engine::GameObject* figure, const char* state) {
  widgets::ShowAndRestart(FaderObject);
  // Both figures are hidden before one is shown, so the caller need not know which pose came
  // before. Sleep and work share WorkPlayer and differ here only in the animator state.
  SetShown(IdlePlayer, false);
  SetShown(WorkPlayer, false);
  SetShown(figure, true);
  if (_anim != nullptr) _anim->Play(state, 0.0f);
}

void CharacterController::ShowOnlyEffect(engine::GameObject* effect) {
  // Hiding all four first means at most one effect is visible; GoIdle passes null because it has
  // none to show.
  for (engine::GameObject* fx : {WorkFX, PlayFX, SleepFX, ChatFX}) SetShown(fx, false);
  SetShown(effect, true);
}

}  // namespace gigsmith
