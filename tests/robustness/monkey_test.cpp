// The soak player: what it presses, what it refuses to press, and that a fault ends the run
// with what is needed to repeat it.
#include "app/monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/headless_backend.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/script_hooks.h"

namespace gigsmith {
namespace {

class CountingButton : public engine::Component, public engine::Clickable {
 public:
  explicit CountingButton(bool interactable, bool fails = false) : interactable_(interactable), fails_(fails) {}
  bool IsInteractable() const override { return interactable_; }
  void Click() override {
    ++clicks;
    if (fails_) engine::Log::Error("the button broke");
  }
  int clicks = 0;

 private:
  bool interactable_;
  bool fails_;
};

class MonkeyTest : public ::testing::Test {
 protected:
  MonkeyTest() {
    data_ = std::filesystem::temp_directory_path() / ("gigsmith-monkey-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data_);
    options_.headless = true;
    options_.data_dir = data_.string();
    options_.dt = 0.5f;
    ConfigurePlatform(options_, nullptr);
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    app_ = std::make_unique<Application>(options_, std::make_unique<HeadlessBackend>(options_.dt));
    // A scene of its own, so the test knows every button there is.
    auto scene = std::make_unique<engine::Scene>("Buttons");
    ready_ = scene->CreateRoot("Ready")->AddComponent<CountingButton>(true);
    greyed_ = scene->CreateRoot("Greyed")->AddComponent<CountingButton>(false);
    engine::GameObject* hidden = scene->CreateRoot("Hidden");
    hidden_ = hidden->AddComponent<CountingButton>(true);
    hidden->SetActive(false);
    switched_off_ = scene->CreateRoot("SwitchedOff")->AddComponent<CountingButton>(true);
    switched_off_->SetEnabled(false);
    broken_object_ = scene->CreateRoot("Broken");
    broken_object_->SetActive(false);
    broken_object_->AddComponent<CountingButton>(true, true);
    app_->engine().scenes().OpenScene(std::move(scene));
  }
  ~MonkeyTest() override {
    app_.reset();
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    std::filesystem::remove_all(data_);
  }

  std::filesystem::path data_;
  Options options_;
  std::unique_ptr<Application> app_;
  CountingButton *ready_, *greyed_, *hidden_, *switched_off_;
  engine::GameObject* broken_object_;
  std::ostringstream out_;
};

TEST_F(MonkeyTest, PressesOnlyWhatIsActiveEnabledAndInteractable) {
  EXPECT_EQ(MonkeyPlayer(*app_, 7, out_).Play(500.0), 0) << out_.str();
  EXPECT_GT(ready_->clicks, 100) << "about a third of the 1000 frames press a button";
  EXPECT_EQ(greyed_->clicks, 0);
  EXPECT_EQ(hidden_->clicks, 0);
  EXPECT_EQ(switched_off_->clicks, 0);
  EXPECT_NE(out_.str().find("no fault"), std::string::npos) << out_.str();
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGame) {
  MonkeyPlayer(*app_, 11, out_).Play(200.0);
  const int first = ready_->clicks;
  ready_->clicks = 0;
  std::ostringstream again;
  MonkeyPlayer(*app_, 11, again).Play(200.0);
  EXPECT_EQ(ready_->clicks, first);
  const std::string summary = out_.str(), repeated = again.str();
  EXPECT_EQ(summary.substr(summary.find(" in ")), repeated.substr(repeated.find(" in ")));
}

TEST_F(MonkeyTest, AnErrorInTheLogEndsTheRunWithTheSeedAndTheLastActions) {
  broken_object_->SetActive(true);
  EXPECT_EQ(MonkeyPlayer(*app_, 5, out_).Play(10000.0), 1);
  const std::string report = out_.str();
  EXPECT_NE(report.find("error in the log: the button broke"), std::string::npos) << report;
  EXPECT_NE(report.find("seed 5"), std::string::npos) << report;
  EXPECT_NE(report.find("click Broken"), std::string::npos) << report;
}

TEST(ModelInvariantsTest, EachBrokenRuleIsNamed) {
  EXPECT_TRUE(BrokenInvariants(GameModel{}, 10).empty());
  struct Case {
    const char* broken;
    void (*spoil)(GameModel&);
  };
  const Case cases[] = {
      {"money is -0.5", [](GameModel& m) { m.player_info.money = -0.5; }},
      {"money is nan", [](GameModel& m) { m.player_info.money = std::nan(""); }},
      {"rockets are -1", [](GameModel& m) { m.player_info.diamonds = -1; }},
      {"need happy is 101", [](GameModel& m) { m.player_info.happy = 101; }},
      {"need communication is -1", [](GameModel& m) { m.player_info.communication = -1; }},
      {"skill games is -2", [](GameModel& m) { m.player_info.games = -2; }},
      {"the team has 13 seats", [](GameModel& m) { m.team.members.pop_back(); }},
      {"quest index 10 is outside the catalogue of 10", [](GameModel& m) { m.quest_state.current_quest = 10; }},
      {"quest index -2", [](GameModel& m) { m.quest_state.current_quest = -2; }},
      {"2 kinds of work at once", [](GameModel& m) { m.work_info.is_contract = m.work_info.is_research = true; }},
  };
  for (const Case& c : cases) {
    GameModel model;
    c.spoil(model);
    const std::vector<std::string> broken = BrokenInvariants(model, 10);
    ASSERT_EQ(broken.size(), 1u) << c.broken;
    EXPECT_EQ(broken[0].rfind(c.broken, 0), 0u) << broken[0];
  }
  GameModel edge;
  edge.player_info.money = edge.player_info.diamonds = 0;
  edge.player_info.eat = 0;
  edge.player_info.sleep = 100;
  edge.quest_state.current_quest = 9;
  edge.work_info.is_education = true;
  EXPECT_TRUE(BrokenInvariants(edge, 10).empty()) << "the limits themselves are allowed";
  edge.quest_state.current_quest = 500;
  EXPECT_TRUE(BrokenInvariants(edge, -1).empty()) << "without a catalogue the quest index is not judged";
}

}  // namespace
}  // namespace gigsmith
