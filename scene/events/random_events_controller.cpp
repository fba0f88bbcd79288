// The bot and the special events as the office shows them.
#include "scene/events/random_events_controller.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/camera.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/events/bot_tap_area.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::SetShown;
using scene::ShowAndRestart;

void RandomEventsController::Reflect(engine::TypeBuilder<RandomEventsController>& t) {
  using T = RandomEventsController;
  t.Field("BotSprite", &T::BotSprite)
      .Field("BonusPanel", &T::BonusPanel)
      .Field("BonusAward", &T::BonusAward)
      .Field("BonusSound", &T::BonusSound)
      .Field("WinSound", &T::WinSound)
      .Field("LoseSound", &T::LoseSound)
      .Field("VirusPanel", &T::VirusPanel)
      .Field("VirusBar", &T::VirusBar)
      .Field("MyBar", &T::MyBar)
      .Field("AttackPanel", &T::AttackPanel)
      .Field("AttackBar", &T::AttackBar)
      .Field("MyBar2", &T::MyBar2)
      .Field("EventWin", &T::EventWin)
      .Field("EventLose", &T::EventLose)
      .Field("EventWinAward", &T::EventWinAward)
      .Field("EventLoseAward", &T::EventLoseAward)
      .Field("BotTime", &T::BotTime)
      .Field("SE_Time", &T::SE_Time)
      .Op("ProcessMinigame", &T::ProcessMinigame)
      .Op("ShowBot", &T::ShowBot)
      .Op("StartSpecialEvent", &T::StartSpecialEvent)
      .Op("StartSpecialEventAt", &T::StartSpecialEventAt);
}

GameManager* RandomEventsController::Manager() const { return GameManager::Instance(); }

void RandomEventsController::Start() {
  // Begins with a fresh state and then puts the two delays of this component over its own, so that
  // values set in the scene take effect.
  events_ = ChanceEvents{};
  events_.BotTime = BotTime;
  events_.SE_Time = SE_Time;
  if (BotSprite != nullptr) {
    BotCollider = BotSprite->GetComponentInChildren<engine::Collider2D>(true);
    // The handler holds the address of this controller, so OnDestroy has to take it back; a press
    // arriving later would otherwise call into a destroyed object.
    if (auto* area = BotSprite->GetComponentInChildren<BotTapArea>(true)) area->onPress = [this] { DetectBotClick(); };
  }
  // The amounts of the result notices come from the rules.
  widgets::SetLabel(EventWinAward, "+ " + FormatN0(chance::kWinMoney) + "$");
  widgets::SetLabel(EventLoseAward, "- " + FormatN0(chance::kLoseMoney) + "$");
}

void RandomEventsController::OnDestroy() {
  if (BotSprite == nullptr) return;
  if (auto* area = BotSprite->GetComponentInChildren<BotTapArea>(true)) area->onPress = nullptr;
}

void RandomEventsController::Update(float delta_time) {
  if (Manager() == nullptr) return;
  // The bot is not tied to the tutorial: its draw runs in every frame that has a manager, outside
  // the condition for the special events.
  GenerateBot(delta_time);
  // Taps on the bot arrive through its hit area (DetectBotClick).
  if (chance::SpecialEventsAllowed(Manager()->Model().player_info)) {
    // Draw and race share one condition, so a race stands still whenever events are not allowed.
    // An event drawn here already passes through the race update of the same frame.
    GenerateSpecialEvents(delta_time);
    UpdateSpecialEventsGame(delta_time);
  }
  // Comes after the updates, so the bars show this frame's state of the race.
  ShowBars();
}

// ---- the bot ----

void RandomEventsController::GenerateBot(float delta_time) {
  if (events_.UpdateBot(delta_time, engine::Random::Global())) ShowBot();
}

void RandomEventsController::ShowBot() {
  if (BotSprite == nullptr) return;
  // The bot walks across the room the camera shows, whichever office that is.
  if (const engine::Camera* camera = engine::Camera::main()) {
    engine::Vec3 position = BotSprite->transform.local_position;
    position.x = camera->gameObject()->WorldPosition().x;
    BotSprite->SetWorldPosition(position);
  }
  ShowAndRestart(BotSprite);
}

void RandomEventsController::DetectBotClick() {
  // A press reaches the hit area only while the bot is shown and nothing of the interface is
  // in front of it; the collider is the one the event system found under the pointer.
  if (Manager() == nullptr || BotCollider == nullptr || !BotCollider->isActiveAndEnabled()) return;
  ShowBotAward();
}

void RandomEventsController::ShowBotAward() {
  // Hidden before the bonus is collected: DetectBotClick refuses a collider that is not active, so
  // one walk cannot be paid twice.
  SetShown(BotSprite, false);
  // The manager is used without a check because DetectBotClick, the caller, has already made it.
  const double amount = Manager()->CollectBotBonus();
  scene::Play(BonusSound);
  ShowAndRestart(BonusPanel);
  widgets::SetLabel(BonusAward, "+ " + FormatN0(amount) + "$");
}

// ---- the special events ----

engine::GameObject* RandomEventsController::PanelOf(SpecialEvent event) const {
  return event == SpecialEvent::Virus ? VirusPanel : AttackPanel;
}

void RandomEventsController::GenerateSpecialEvents(float delta_time) {
  // The draw gives a value only in the frame in which an event starts; in other frames nothing is
  // opened.
  if (const auto started = events_.UpdateSpecialEventDraw(delta_time, engine::Random::Global())) Begin(*started);
}

// An enemy bar at 0 gives the full race.
void RandomEventsController::StartSpecialEvent(std::string kind) { StartSpecialEventAt(std::move(kind), 0.0f); }

void RandomEventsController::StartSpecialEventAt(std::string kind, float enemy) {
  if (Manager() == nullptr) return;
  // Only these two names pass, which lets the choice further down treat whatever is not "virus" as
  // an attack.
  if (kind != "virus" && kind != "attack") {
    engine::Log::Warning("StartSpecialEvent: \"" + kind + "\" is neither \"virus\" nor \"attack\"");
    return;
  }
  // Update moves a race only under this same condition. Without the check a panel could open over
  // a race whose enemy bar does not move.
  if (!chance::SpecialEventsAllowed(Manager()->Model().player_info)) {
    engine::Log::Warning("StartSpecialEvent: no special event before the tutorial's step " +
                         std::to_string(StepNumber(chance::kSpecialEventsTutorialStep)));
    return;
  }
  const SpecialEvent event = kind == "virus" ? SpecialEvent::Virus : SpecialEvent::Attack;
  events_.Begin(event);
  // Set after events_.Begin, so that starting the race cannot overwrite it. The clamp keeps the
  // enemy short of a full bar: 1.5 becomes 0.99 and -0.2 becomes 0.
  events_.RaceOf(event).enemy = std::clamp(enemy, 0.0f, 0.99f);
  Begin(event);
}

// Only the display side of a start: the race itself lives in events_. The drawn event and the one
// started on cue both come through here.
void RandomEventsController::Begin(SpecialEvent event) {
  SetShown(PanelOf(event), true);
  ShowBars();
}

void RandomEventsController::UpdateSpecialEventsGame(float delta_time) {
  // A value here names the event whose race the enemy has just won, so it ends as lost.
  if (const auto lost = events_.UpdateEnemy(delta_time, engine::Random::Global())) End(*lost, false);
}

void RandomEventsController::ProcessMinigame() {
  if (Manager() == nullptr) return;
  // One op serves both panels: the tap does not say which event it belongs to, and events_ answers
  // with the event it won, if it won one.
  if (const auto won = events_.Tap()) End(*won, true);
  ShowBars();
}

void RandomEventsController::End(SpecialEvent event, bool won) {
  // The bars are brought up to date before the panel is hidden, so they hold the final state of
  // the race.
  ShowBars();
  SetShown(PanelOf(event), false);
  ShowAndRestart(won ? EventWin : EventLose);
  scene::Play(won ? WinSound : LoseSound);
  // Both ways into this method, Update and ProcessMinigame, have checked the manager first. It is
  // told last, once the panel is hidden and the result notice is up, and it settles the outcome
  // for the event that ended.
  Manager()->EndSpecialEvent(event, won);
}

void RandomEventsController::ShowBars() {
  // Both pairs are written whichever event is running: VirusBar and MyBar show the virus race,
  // AttackBar and MyBar2 the attack race.
  scene::SetFill(VirusBar, events_.virus.enemy);
  scene::SetFill(MyBar, events_.virus.player);
  scene::SetFill(AttackBar, events_.attack.enemy);
  scene::SetFill(MyBar2, events_.attack.player);
}

}  // namespace gigsmith
