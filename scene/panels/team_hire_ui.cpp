/*
 * Pages through the candidates in the model and hires the one on view. currentTeamID is the state
 * the steps share: OnEnable sets it to 0, the arrows move it with wrap-around, and both then call
 * UpdateCurrentTeam, which redraws from the model. TakeTeam passes the same index to the manager
 * and chooses what to show from the Refusal that comes back. The panel keeps no copy of a
 * candidate, so a changed list shows up only at the next redraw.
 */
#include "scene/panels/team_hire_ui.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/panels/panel_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void TeamHireUI::Reflect(engine::TypeBuilder<TeamHireUI>& type) {
  type.Field("TeamUI", &TeamHireUI::TeamUI)
      .Field("NoTeamUI", &TeamHireUI::NoTeamUI)
      .Field("TeamNameUI", &TeamHireUI::TeamNameUI)
      .Field("TeamEnergyUI", &TeamHireUI::TeamEnergyUI)
      .Field("TeamSalaryUI", &TeamHireUI::TeamSalaryUI)
      .Field("TeamLevelUI", &TeamHireUI::TeamLevelUI)
      .Field("TeamPowerUI", &TeamHireUI::TeamPowerUI)
      .Field("NextTeam", &TeamHireUI::NextTeam)
      .Field("PrevTeam", &TeamHireUI::PrevTeam)
      .Field("HireTeam", &TeamHireUI::HireTeam)
      .Field("BankUI", &TeamHireUI::BankUI)
      .Field("EmployerDone", &TeamHireUI::EmployerDone)
      .Field("EmployerSnd", &TeamHireUI::EmployerSnd)
      .Field("HirePanel", &TeamHireUI::HirePanel)
      .Field("NoSeatsUI", &TeamHireUI::NoSeatsUI)
      .Field("TeamAvatarUI", &TeamHireUI::TeamAvatarUI)
      .Field("Portraits", &TeamHireUI::Portraits)
      .Op("UpdateCurrentTeam", &TeamHireUI::UpdateCurrentTeam)
      .Op("SwitchNext", &TeamHireUI::SwitchNext)
      .Op("SwitchPrev", &TeamHireUI::SwitchPrev)
      .Op("TakeTeam", &TeamHireUI::TakeTeam);
}

// The members list has records for free desks too, so its size is not the number of employees;
// has_employer marks a taken desk.
int TeamHireUI::OccupiedSeats(const TeamInfo& team) {
  int occupied = 0;
  for (const TeamMemeber& m : team.members)
    if (m.has_employer) ++occupied;
  return occupied;
}

std::string TeamHireUI::EnergyText(const TeamMemeber& c) {
  // Both halves are the maximum, so a candidate is shown as fully rested.
  return std::to_string(c.energy_max) + " / " + std::to_string(c.energy_max);
}

std::string TeamHireUI::LevelText(const TeamMemeber& c) {
  return std::to_string(c.level) + " " + widgets::Tr("TEAM_PFX1");
}

std::string TeamHireUI::SalaryText(const TeamMemeber& c) {
  return "$" + FormatN0(c.salary) + " / " + widgets::Tr("TEAM_PFX0");
}

std::string TeamHireUI::PowerText(const TeamMemeber& c) { return FormatN0(c.power) + " " + widgets::Tr("TEAM_PFX2"); }

void TeamHireUI::Awake() {
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &TeamHireUI::UpdateCurrentTeam);
}

void TeamHireUI::OnEnable() {
  currentTeamID = 0;
  UpdateCurrentTeam();
}

void TeamHireUI::OnDestroy() { locale_changed_.Reset(); }

void TeamHireUI::UpdateCurrentTeam() {
  GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const TeamInfo& team = manager->Model().team;
  const int count = static_cast<int>(team.available_team.size());
  // The return matters as much as the notice: past this point the code indexes the list, and with
  // no entries even index 0 would be out of range.
  if (count == 0) {
    panels::SetShown(TeamUI, false);
    panels::SetShown(NoTeamUI, true);
    return;
  }
  panels::SetShown(TeamUI, true);
  panels::SetShown(NoTeamUI, false);
  // The list may have shrunk since the index was chosen (a hire, new candidates).
  if (currentTeamID < 0 || currentTeamID >= count) currentTeamID = 0;

  // With max_team 3 and three desks taken, 3 < 3 is false: the hire button goes dead and the
  // notice appears.
  const bool seat_free = OccupiedSeats(team) < team.max_team;
  panels::SetInteractable(HireTeam, seat_free);
  panels::SetShown(NoSeatsUI, !seat_free);
  // With a single candidate either arrow would only lead back to the same one.
  panels::SetInteractable(NextTeam, count >= 2);
  panels::SetInteractable(PrevTeam, count >= 2);

  const TeamMemeber& c = team.available_team[static_cast<std::size_t>(currentTeamID)];
  widgets::SetLabel(TeamNameUI, c.name);
  widgets::SetLabel(TeamEnergyUI, EnergyText(c));
  widgets::SetLabel(TeamLevelUI, LevelText(c));
  widgets::SetLabel(TeamSalaryUI, SalaryText(c));
  widgets::SetLabel(TeamPowerUI, PowerText(c));
  // A skin outside Portraits gives null here, and the image then keeps the sprite it had.
  if (const engine::SpriteRef* portrait = panels::AtIndex(Portraits, c.skin); portrait && TeamAvatarUI)
    TeamAvatarUI->SetSprite(*portrait);
}

void TeamHireUI::SwitchNext() {
  const GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const int count = static_cast<int>(manager->Model().team.available_team.size());
  // With 3 candidates the index runs 0, 1, 2 and back to 0; an empty list also gives 0.
  currentTeamID = currentTeamID + 1 >= count ? 0 : currentTeamID + 1;
  UpdateCurrentTeam();
}

void TeamHireUI::SwitchPrev() {
  const GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const int count = static_cast<int>(manager->Model().team.available_team.size());
  // With 3 candidates, 0 steps back to 2. An empty list gives -1, which does no harm:
  // UpdateCurrentTeam returns before using the index, and once there are candidates it turns a
  // negative one into 0.
  currentTeamID = currentTeamID - 1 < 0 ? count - 1 : currentTeamID - 1;
  UpdateCurrentTeam();
}

void TeamHireUI::TakeTeam() {
  GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  switch (manager->TakeTeam(currentTeamID)) {
    case Refusal::None:
      break;
    // The hiring window stays open with the same index, so the player can try for this candidate
    // again after the bank.
    case Refusal::NotEnoughMoney:
      panels::SetShown(BankUI, true);
      return;
    default:
      // No free seat, or the candidate went with new ones: show the window as it now stands.
      UpdateCurrentTeam();
      return;
  }
  if (EmployerSnd != nullptr) EmployerSnd->Play();
  panels::ShowAndRestart(EmployerDone);
  // No redraw is needed after a hire, since the next OnEnable starts over from the first
  // candidate.
  panels::SetShown(HirePanel != nullptr ? HirePanel : gameObject(), false);
}

}  // namespace gigsmith
