#pragma once

#include "core/game_model.h"
#include "engine/core/component.h"
#include "engine/core/operation_ref.h"
#include "engine/core/type_registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

// The card of one office desk: the employee's name, level, state and energy bar, and a button
// that opens a small menu of actions (details, holiday, dismissal). A free desk shows
// NoEmployerUI instead, with the way to hire. The menu closes when the player presses
// anywhere outside it. The actions are the game scene controller's, called with the desk.
class EmployerPlaceUI : public engine::Component {
 public:
  static constexpr const char* kTypeName = "EmployerPlaceUI";
  static void Reflect(engine::TypeBuilder<EmployerPlaceUI>& type);

  // The name of the holiday button somewhere inside ActionPanel.
  static constexpr const char* kHolidayButton = "InOtpusk";

  int place_id = 0;  // the desk: an index into the team's seats
  engine::GameObject* NoEmployerUI = nullptr;
  engine::GameObject* ActionCaller = nullptr;
  engine::GameObject* ActionPanel = nullptr;
  engine::Text* EmployerName = nullptr;
  engine::Text* EmployerLevel = nullptr;
  engine::Text* EmployerState = nullptr;
  engine::Image* MoodBar = nullptr;  // its fill fraction shows the energy
  // The object whose windows for one employee the buttons open with this desk (the game
  // scene's controller object, where the team's feature answers): it must answer to the four
  // calls when the scene loads. Left empty on a stage without a controller; a press there logs
  // that nothing receives it.
  engine::OperationRefs<int> GCR{"AddEmployer", "ShowEmployerInfo", "GoToHoliday", "KickEmployer"};

  void UpdatePanels();
  void ShowActionCaller();
  // While the primary pointer is held down outside the panel's rectangle on the screen, hides
  // the panel.
  void HideIfClickedOutside(engine::GameObject* panel);

  // The menu's and the free desk's buttons: the controller's windows for this desk.
  void AddEmployer();
  void ShowEmployerInfo();
  void GoToHoliday();
  void KickEmployer();

  // The energy bar's fill: energy over its maximum as a real fraction, 0 without a maximum.
  static float EnergyFraction(const TeamMemeber& member);
  // The key of the state line: on holiday, working while a work runs, otherwise waiting.
  static const char* StateKey(const TeamMemeber& member, bool work_running);

 protected:
  void Update(float delta_time) override;

 private:
  void CallController(const char* operation);
};

}  // namespace gigsmith
