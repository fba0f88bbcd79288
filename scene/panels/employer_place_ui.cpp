/*
 * Keeps one desk's card in step with the team seat at place_id by reading the model again every
 * frame, so no notification is needed after a hire, a dismissal or a change of energy. Each frame
 * first closes the action menu if the pointer is pressed outside it, then redraws the card as free
 * or occupied. The buttons change nothing in the model themselves: they close the menu and pass
 * the desk index to the controller object by operation name.
 */
#include "scene/panels/employer_place_ui.h"

#include <string>

#include "core/game_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/panels/panel_util.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void EmployerPlaceUI::Reflect(engine::TypeBuilder<EmployerPlaceUI>& type) {
  type.Field("place_id", &EmployerPlaceUI::place_id)
      .Field("NoEmployerUI", &EmployerPlaceUI::NoEmployerUI)
      .Field("ActionCaller", &EmployerPlaceUI::ActionCaller)
      .Field("ActionPanel", &EmployerPlaceUI::ActionPanel)
      .Field("EmployerName", &EmployerPlaceUI::EmployerName)
      .Field("EmployerLevel", &EmployerPlaceUI::EmployerLevel)
      .Field("EmployerState", &EmployerPlaceUI::EmployerState)
      .Field("MoodBar", &EmployerPlaceUI::MoodBar)
      .Field("GCR", &EmployerPlaceUI::GCR)
      .Op("UpdatePanels", &EmployerPlaceUI::UpdatePanels)
      .Op("ShowActionCaller", &EmployerPlaceUI::ShowActionCaller)
      .Op("AddEmployer", &EmployerPlaceUI::AddEmployer)
      .Op("ShowEmployerInfo", &EmployerPlaceUI::ShowEmployerInfo)
      .Op("GoToHoliday", &EmployerPlaceUI::GoToHoliday)
      .Op("KickEmployer", &EmployerPlaceUI::KickEmployer);
}

// The casts keep the division real: 30 of 40 gives 0.75, where whole numbers would give 0. The
// result is not clamped, so energy above the maximum yields more than 1.
float EmployerPlaceUI::EnergyFraction(const TeamMemeber& member) {
  if (member.energy_max <= 0) return 0.0f;
  return static_cast<float>(member.energy) / static_cast<float>(member.energy_max);
}

// Holiday is tested first and wins over running work. work_running is one flag for the whole team,
// so all members who are not on holiday show the same state.
const char* EmployerPlaceUI::StateKey(const TeamMemeber& member, bool work_running) {
  if (member.in_otpusk) return "EMPLOYER_STATE0";
  return work_running ? "EMPLOYER_STATE1" : "EMPLOYER_STATE2";
}

void EmployerPlaceUI::Update(float) {
  if (panels::IsShown(ActionPanel)) HideIfClickedOutside(ActionPanel);
  UpdatePanels();
}

void EmployerPlaceUI::HideIfClickedOutside(engine::GameObject* panel) {
  if (!panels::IsShown(panel)) return;
  const engine::Input& input = engine::GetInput();
  // This reads the held state of the button, so the panel closes as soon as the press is seen,
  // without waiting for the release.
  if (!input.GetMouseButton(0)) return;
  const auto* rect = panel->GetComponent<engine::RectTransform>();
  // Until the layout has run, the rectangle cannot tell inside from outside, so the panel stays
  // open.
  if (rect == nullptr || !rect->laid_out()) return;
  if (!rect->ContainsScreenPoint(input.mousePosition())) panels::SetShown(panel, false);
}

void EmployerPlaceUI::UpdatePanels() {
  const GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const TeamMemeber* member = panels::AtIndex(manager->Model().team.members, place_id);
  // An index without a seat is treated like an empty seat. The menu is hidden too, so it cannot
  // stay open for an employee who has just gone.
  if (member == nullptr || !member->has_employer) {
    panels::SetShown(NoEmployerUI, true);
    panels::SetShown(ActionCaller, false);
    panels::SetShown(ActionPanel, false);
    return;
  }
  panels::SetShown(NoEmployerUI, false);
  // ActionPanel is left alone for an occupied desk; showing or hiding it here would override the
  // player's choice every frame.
  panels::SetShown(ActionCaller, true);
  widgets::SetLabel(EmployerName, member->name);
  widgets::SetLabel(EmployerLevel, std::to_string(member->level));
  widgets::SetLabel(EmployerState, widgets::Tr(StateKey(*member, manager->Model().work_info.work_started)));
  if (MoodBar != nullptr) MoodBar->SetFillAmount(EnergyFraction(*member));
}

void EmployerPlaceUI::ShowActionCaller() {
  panels::SetShown(ActionPanel, true);
  const GameManager* manager = panels::Manager();
  if (manager == nullptr || ActionPanel == nullptr) return;
  // The holiday button is set when the menu opens, and is disabled for an employee already away or
  // a missing seat.
  const TeamMemeber* member = panels::AtIndex(manager->Model().team.members, place_id);
  if (engine::GameObject* holiday = panels::FindByName(*ActionPanel, kHolidayButton))
    panels::SetInteractable(holiday->GetComponent<engine::Button>(), member != nullptr && !member->in_otpusk);
}

// The employee windows are the controller's, bound when the scene loads.
void EmployerPlaceUI::CallController(const char* operation) {
  // The menu closes before the call so that it does not stay open over the window the controller
  // shows. The operation has to be one of the four names GCR was built with.
  panels::SetShown(ActionPanel, false);
  GCR.Call(operation, place_id);
}

void EmployerPlaceUI::AddEmployer() { CallController("AddEmployer"); }
void EmployerPlaceUI::ShowEmployerInfo() { CallController("ShowEmployerInfo"); }
void EmployerPlaceUI::GoToHoliday() { CallController("GoToHoliday"); }
void EmployerPlaceUI::KickEmployer() { CallController("KickEmployer"); }

}  // namespace gigsmith
