#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "simulation/chance_events.h"

namespace engine {
class AudioSource;
class Collider2D;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

class GameManager;

// The office's surprises, on the game scene's controller object: the bot that now and then
// walks across the view and pays a bonus when tapped, and the special events, a virus or a
// hacker attack, raced by tapping against an enemy bar that fills by itself. The draws and the
// race are ChanceEvents (simulation/chance_events.h), the payouts the manager's; this shows
// them. The windows are the prefabs of assets/prefabs/events/.
class RandomEventsController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RandomEventsController";
  static void Reflect(engine::TypeBuilder<RandomEventsController>& type);

  // The bot: its root is shown by a draw and placed on the camera's view; its animation walks
  // it across and hides it again. Its hit area (a 2D collider with a BotTapArea) is below it.
  engine::GameObject* BotSprite = nullptr;
  engine::Collider2D* BotCollider = nullptr;  // taken from BotSprite at the start
  engine::GameObject* BonusPanel = nullptr;
  engine::Text* BonusAward = nullptr;
  engine::AudioSource* BonusSound = nullptr;

  engine::GameObject* VirusPanel = nullptr;
  engine::Image* VirusBar = nullptr;
  engine::Image* MyBar = nullptr;
  engine::GameObject* AttackPanel = nullptr;
  engine::Image* AttackBar = nullptr;
  engine::Image* MyBar2 = nullptr;
  engine::GameObject* EventWin = nullptr;
  engine::GameObject* EventLose = nullptr;
  engine::Text* EventWinAward = nullptr;
  engine::Text* EventLoseAward = nullptr;
  // Heard with the result notices (optional).
  engine::AudioSource* WinSound = nullptr;
  engine::AudioSource* LoseSound = nullptr;

  // The first delays of this visit; the scene may set others.
  float BotTime = chance::kFirstBotDelay;
  float SE_Time = chance::kFirstSpecialEventDelay;

  // A tap on an event's tap area.
  void ProcessMinigame();

  // Chance on cue, for scenario scripts and the art gallery: the bot walks in now, or an event
  // ("virus" or "attack") starts now, as if a draw had chosen it. An event is refused, with a
  // warning, while the tutorial keeps events away.
  void ShowBot();
  void StartSpecialEvent(std::string kind);
  // The same with the enemy's bar already at `enemy` (below 1), to show a race near its end.
  void StartSpecialEventAt(std::string kind, float enemy);

  const ChanceEvents& state() const { return events_; }

 protected:
  void Start() override;
  void Update(float delta_time) override;
  void OnDestroy() override;

 private:
  void GenerateBot(float delta_time);
  void DetectBotClick();
  void ShowBotAward();
  void GenerateSpecialEvents(float delta_time);
  void UpdateSpecialEventsGame(float delta_time);
  void Begin(SpecialEvent event);
  void End(SpecialEvent event, bool won);
  void ShowBars();
  engine::GameObject* PanelOf(SpecialEvent event) const;

  GameManager* Manager() const;

  ChanceEvents events_;
};

}  // namespace gigsmith
