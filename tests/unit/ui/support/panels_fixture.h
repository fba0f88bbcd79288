#pragma once

// The panels of the game scene in a small scene of their own (prefabs read from the game's
// assets), beside the game scene's real controller object: the controller and its features
// that the panels call (the product's design screen, the team's and the investments' windows).

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_loader.h"
#include "scene/company/investment_controller.h"
#include "scene/product/product_controller.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {

class PanelsFixture : public UiFixture {
 protected:
  // Not "GameScene": the game clock stays still, so only the test changes the model.
  static constexpr const char* kSceneName = "Panels";

  // Starts the manager, lets `prepare` set up its model, then opens `body` (the objects inside
  // <Scene>) with an object "GameController" carrying the controller and those features (their
  // windows left out), unless `with_controller` is false (the body brings its own).
  void StartPanels(const std::string& body, const std::function<void(GameModel&)>& prepare = {},
                   engine::Vec2 screen = kScreen, bool with_controller = true) {
    const std::string controller = with_controller ? kController : "";
    StartGame("<Scene>" + controller + body + "</Scene>", kSceneName, screen, [&prepare](GameManager& manager) {
      if (prepare) prepare(manager.game_data);
    });
  }
  static constexpr const char* kController =
      "<Object name=\"GameController\"><GameController/><ProductController/><TeamController/>"
      "<InvestmentController/></Object>";
  ProductController& design() { return *Get<ProductController>("GameController"); }
  InvestmentController& investments() { return *Get<InvestmentController>("GameController"); }

  // What loading `body` with the controller's object as the panels have it reports; empty when
  // it loads. A run must have started (the types are the running engine's).
  std::vector<std::string> LoadProblems(const std::string& body) {
    std::vector<std::string> problems;
    engine::SceneLoader loader(engine().types());
    loader.read_prefab = engine::ReadPrefabAsset;
    loader.LoadFromText("Check", "<Scene>" + body + "</Scene>", "test.xml", &engine().scenes(), problems);
    return problems;
  }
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
