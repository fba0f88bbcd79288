#pragma once

#include <string>
#include <vector>

#include "core/game_event.h"
#include "core/game_model.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

// The hiring window: one candidate at a time with name, energy, level, salary and power,
// arrows through the candidates and the hire button. Without candidates it shows NoTeamUI.
// A hire needs the first salary in money and a free desk.
class TeamHireUI : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TeamHireUI";
  static void Reflect(engine::TypeBuilder<TeamHireUI>& type);

  int currentTeamID = 0;  // index into the candidates
  engine::GameObject* TeamUI = nullptr;
  engine::GameObject* NoTeamUI = nullptr;
  engine::Text* TeamNameUI = nullptr;
  engine::Text* TeamEnergyUI = nullptr;
  engine::Text* TeamSalaryUI = nullptr;
  engine::Text* TeamLevelUI = nullptr;
  engine::Text* TeamPowerUI = nullptr;
  engine::Button* NextTeam = nullptr;
  engine::Button* PrevTeam = nullptr;
  engine::Button* HireTeam = nullptr;
  engine::GameObject* BankUI = nullptr;
  engine::GameObject* EmployerDone = nullptr;
  engine::AudioSource* EmployerSnd = nullptr;
  // The window closed after a hire; the panel's own object when not set.
  engine::GameObject* HirePanel = nullptr;
  // Shown while every desk is taken (optional).
  engine::GameObject* NoSeatsUI = nullptr;
  // The candidate's portrait (optional), from `Portraits` by appearance.
  engine::Image* TeamAvatarUI = nullptr;
  std::vector<engine::SpriteRef> Portraits;

  void UpdateCurrentTeam();
  void SwitchNext();
  void SwitchPrev();
  void TakeTeam();

  static int OccupiedSeats(const TeamInfo& team);
  // The candidate's lines, as the window shows them.
  static std::string EnergyText(const TeamMemeber& c);
  static std::string LevelText(const TeamMemeber& c);
  static std::string SalaryText(const TeamMemeber& c);
  static std::string PowerText(const TeamMemeber& c);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  EventSubscription locale_changed_;
};

}  // namespace gigsmith
