#pragma once

// The panels of the game scene in a small scene of their own (prefabs read from the game's
// assets), beside a stand-in for the game scene's controller: it records the operations the
// panels call by name and answers what the panels read of it.

#include <string>
#include <utility>
#include <vector>

#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {

// Sits on the game scene controller's object, before the controller, and records the
// operations the panels call there by name: those of the controller's windows (the design
// screen's choices, the investment confirmation, the employee windows).
class PanelCallsStandIn : public engine::Component {
 public:
  static constexpr const char* kTypeName = "PanelCallsStandIn";
  static void Reflect(engine::TypeBuilder<PanelCallsStandIn>& type) {
    type.Op("ChooseProjectPlatfom", &PanelCallsStandIn::ChooseProjectPlatfom)
        .Op("ChooseProjectGenre", &PanelCallsStandIn::ChooseProjectGenre)
        .Op("ChooseProjectTech", &PanelCallsStandIn::ChooseProjectTech)
        .Op("ChooseProjectOther", &PanelCallsStandIn::ChooseProjectOther)
        .Op("ShowInvestModal", &PanelCallsStandIn::ShowInvestModal)
        .Op("AddEmployer", &PanelCallsStandIn::AddEmployer)
        .Op("ShowEmployerInfo", &PanelCallsStandIn::ShowEmployerInfo)
        .Op("GoToHoliday", &PanelCallsStandIn::GoToHoliday)
        .Op("KickEmployer", &PanelCallsStandIn::KickEmployer);
  }
  void ChooseProjectPlatfom(int item, int points) { Record("ChooseProjectPlatfom", item, points); }
  void ChooseProjectGenre(int item, int points) { Record("ChooseProjectGenre", item, points); }
  void ChooseProjectTech(int item, int points) { Record("ChooseProjectTech", item, points); }
  void ChooseProjectOther(int item, int points) { Record("ChooseProjectOther", item, points); }
  void ShowInvestModal(int company, int value) { Record("ShowInvestModal", company, value); }
  void AddEmployer(int place) { calls.push_back("AddEmployer(" + std::to_string(place) + ")"); }
  void ShowEmployerInfo(int place) { calls.push_back("ShowEmployerInfo(" + std::to_string(place) + ")"); }
  void GoToHoliday(int place) { calls.push_back("GoToHoliday(" + std::to_string(place) + ")"); }
  void KickEmployer(int place) { calls.push_back("KickEmployer(" + std::to_string(place) + ")"); }

  std::vector<std::string> calls;

 private:
  void Record(const char* op, int a, int b) {
    calls.push_back(std::string(op) + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
  }
};

class PanelsFixture : public UiFixture {
 protected:
  // Not "GameScene": the game clock stays still, so only the test changes the model.
  static constexpr const char* kSceneName = "Panels";

  // Starts the manager, lets `prepare` set up its model, then opens `body` (the objects inside
  // <Scene>) with an object "GameController" carrying the stand-in and the controller, unless
  // `with_controller` is false (the body brings its own).
  void StartPanels(const std::string& body, const std::function<void(GameModel&)>& prepare = {},
                   engine::Vec2 screen = kScreen, bool with_controller = true) {
    const std::string controller =
        with_controller ? "<Object name=\"GameController\"><PanelCallsStandIn/><GameController/></Object>" : "";
    StartGame("<Scene>" + controller + body + "</Scene>", kSceneName, screen, [&prepare](GameManager& manager) {
      if (prepare) prepare(manager.game_data);
    });
  }
  void RegisterTestTypes(engine::TypeRegistry& types) override { types.Add<PanelCallsStandIn>(); }

  // The calls by name that reached the controller's object.
  std::vector<std::string>& calls() { return Get<PanelCallsStandIn>("GameController")->calls; }
};

// An employee or candidate with the figures a test names.
inline TeamMemeber Member(std::string name, int skin, int level, double salary, int power, int energy, int energy_max,
                          bool on_holiday = false) {
  TeamMemeber m;
  m.has_employer = true;
  m.name = std::move(name);
  m.skin = skin;
  m.level = level;
  m.salary = salary;
  m.power = power;
  m.energy = energy;
  m.energy_max = energy_max;
  m.in_otpusk = on_holiday;
  return m;
}

}  // namespace gigsmith::testing
