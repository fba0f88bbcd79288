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
#include "engine/ui/canvas.h"
#include "scene/closable_panel.h"

namespace gigsmith {
namespace {

// Counts each Click, even when the button is not interactable, so a player that ignores
// IsInteractable shows up as a count above zero. With fails set, a press also logs an error, which
// is the fault the soak player has to notice.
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

// Shows or hides its window on each press, as a window's open and close buttons do.
class WindowButton : public engine::Component, public engine::Clickable {
 public:
  explicit WindowButton(engine::GameObject* window) : window_(window) {}
  bool IsInteractable() const override { return true; }
  void Click() override { window_->SetActive(!window_->activeSelf()); }

 private:
  // Borrowed from the scene, which owns the window and has to outlive the presses.
  engine::GameObject* window_;
};

// Builds a real application on a temporary data folder and replaces its scene with five buttons,
// of which only Ready can be pressed at first. Each of the others is barred in a different way, so
// a count above zero tells which check the player skipped.
class MonkeyTest : public ::testing::Test {
 protected:
  MonkeyTest() {
    data_ = std::filesystem::temp_directory_path() / ("gigsmith-monkey-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data_);
    options_.headless = true;
    options_.data_dir = data_.string();
    // Half a second per frame turns the seconds given to Play into frames: Play(500.0) is 1000
    // frames.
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
    // This hides the whole object, while SwitchedOff below keeps its object active and disables
    // only the component. The player has to respect both.
    hidden->SetActive(false);
    switched_off_ = scene->CreateRoot("SwitchedOff")->AddComponent<CountingButton>(true);
    switched_off_->SetEnabled(false);
    broken_object_ = scene->CreateRoot("Broken");
    // Stays hidden until a test shows it, so the failing button cannot end the other runs.
    broken_object_->SetActive(false);
    broken_object_->AddComponent<CountingButton>(true, true);
    app_->engine().scenes().OpenScene(std::move(scene));
  }
  ~MonkeyTest() override {
    // The application goes first, while its data folder still exists. Left to the member's own
    // destruction, it would go after the folder had been removed.
    app_.reset();
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All);
    std::filesystem::remove_all(data_);
  }

  std::filesystem::path data_;
  Options options_;
  std::unique_ptr<Application> app_;
  // These point into the scene handed to the application, so they are valid only while that scene
  // is open.
  CountingButton *ready_, *greyed_, *hidden_, *switched_off_;
  engine::GameObject* broken_object_;
  std::ostringstream out_;
};

TEST_F(MonkeyTest, PressesOnlyWhatIsActiveEnabledAndInteractable) {
  EXPECT_EQ(MonkeyPlayer(*app_, 7, out_).Play(500.0), 0) << out_.str();
  // A third of the frames is about 330 presses, and Ready is the only button that can take them,
  // so 100 leaves a wide margin for chance.
  EXPECT_GT(ready_->clicks, 100) << "about a third of the 1000 frames press a button";
  EXPECT_EQ(greyed_->clicks, 0);
  EXPECT_EQ(hidden_->clicks, 0);
  EXPECT_EQ(switched_off_->clicks, 0);
  EXPECT_NE(out_.str().find("no fault"), std::string::npos) << out_.str();
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGame) {
  MonkeyPlayer(*app_, 11, out_).Play(200.0);
  const int first = ready_->clicks;
  // Both runs use the same application and the same button, so the count has to start again from
  // zero.
  ready_->clicks = 0;
  std::ostringstream again;
  MonkeyPlayer(*app_, 11, again).Play(200.0);
  EXPECT_EQ(ready_->clicks, first);
  const std::string summary = out_.str(), repeated = again.str();
  // Only the part of each summary from " in " onwards is compared. The text must be present:
  // without it find gives npos and substr throws.
  EXPECT_EQ(summary.substr(summary.find(" in ")), repeated.substr(repeated.find(" in ")));
}

TEST_F(MonkeyTest, AnErrorInTheLogEndsTheRunWithTheSeedAndTheLastActions) {
  broken_object_->SetActive(true);
  // The limit allows 20000 frames, far more than it should take to hit one of two buttons. The run
  // is expected to stop early and return 1.
  EXPECT_EQ(MonkeyPlayer(*app_, 5, out_).Play(10000.0), 1);
  const std::string report = out_.str();
  EXPECT_NE(report.find("error in the log: the button broke"), std::string::npos) << report;
  EXPECT_NE(report.find("seed 5"), std::string::npos) << report;
  EXPECT_NE(report.find("click Broken"), std::string::npos) << report;
}

TEST_F(MonkeyTest, CountsEachOpeningOfAWindowAndNamesTheWindowsNeverReached) {
  engine::Scene* scene = app_->engine().scenes().activeScene();
  engine::GameObject* window = scene->CreateRoot("Window");
  window->SetActive(false);
  scene->CreateRoot("Toggle")->AddComponent<WindowButton>(window);
  scene->CreateRoot("Never")->SetActive(false);
  MonkeyPlayer monkey(*app_, 3, out_);
  // Three different cases: a window that Toggle opens, one that exists but that no button shows,
  // and one in a scene that is not open. The flag makes an unreached window a failure, hence the
  // result 1 below although no error was logged.
  monkey.WatchWindows({"Buttons:Window", "Buttons:Never", "Elsewhere:Window"}, true);
  EXPECT_EQ(monkey.Play(500.0), 1);
  const std::string report = out_.str();
  EXPECT_NE(report.find("windows opened (1 of 3)"), std::string::npos) << report;
  // A count of zero would print exactly this, so its absence shows that the window was opened at
  // least once.
  EXPECT_EQ(report.find("Buttons:Window 0 "), std::string::npos) << report;
  EXPECT_NE(report.find("2 windows never reached: Buttons:Never Elsewhere:Window\n"), std::string::npos) << report;
  EXPECT_NE(report.find("seed 3"), std::string::npos) << report;

  std::ostringstream counted_only;
  MonkeyPlayer lenient(*app_, 3, counted_only);
  lenient.WatchWindows({"Buttons:Never"}, false);
  EXPECT_EQ(lenient.Play(10.0), 0) << "without the requirement a window never reached is only counted";
  EXPECT_NE(counted_only.str().find("Buttons:Never 0"), std::string::npos) << counted_only.str();
}

TEST(WindowWatchTest, AnOpeningIsAShowingAfterBeingHiddenInTheSceneOpenNow) {
  engine::SceneManager scenes;
  // Opens a fresh Office scene and returns its window, which belongs to the scene manager and
  // lives as long as that scene stays open.
  auto open = [&](bool shown) {
    auto scene = std::make_unique<engine::Scene>("Office");
    engine::GameObject* window = scene->CreateRoot("Canvas")->CreateChild("Window");
    window->SetActive(shown);
    scenes.OpenScene(std::move(scene));
    return window;
  };
  WindowWatch watch({"Office:Canvas/Window", "Office:Canvas/Missing"});
  engine::GameObject* window = open(false);
  // This first look records the window as hidden, so the next one that finds it shown is an
  // opening.
  watch.Look(scenes);
  EXPECT_EQ(watch.openings().at("Office:Canvas/Window"), 0);
  EXPECT_EQ(watch.Front(), nullptr);
  // Traced from hidden: shown makes 1, still shown adds nothing, hidden adds nothing, shown again
  // makes 2. Look must run after each change, because a state that comes and goes between two
  // looks is not seen.
  for (const bool shown : {true, true, false, true}) {
    window->SetActive(shown);
    watch.Look(scenes);
  }
  EXPECT_EQ(watch.openings().at("Office:Canvas/Window"), 2) << "shown, kept open, closed and opened again";
  EXPECT_EQ(watch.Front(), window);
  // The same scene opened again is new objects: a window shown as it opens counts once.
  scenes.LoadScene("Office");
  // The factory leaves the new window active, as objects are by default. The path was already
  // shown at the last look, so the count rises from 2 to 3 only if the watch notices that the
  // object is a new one.
  scenes.SetSceneFactory([](const std::string& name, std::string&) {
    auto scene = std::make_unique<engine::Scene>(name);
    scene->CreateRoot("Canvas")->CreateChild("Window");
    return scene;
  });
  scenes.ApplyPendingLoad();
  watch.Look(scenes);
  EXPECT_EQ(watch.openings().at("Office:Canvas/Window"), 3);
  // A path that matches no object is no error; it stays listed as never opened.
  EXPECT_EQ(watch.NeverOpened(), std::vector<std::string>{"Office:Canvas/Missing"});
}

TEST(WindowsOfTest, ClosablePanelsHiddenPartsOfACanvasAndTheirPagesAreWindows) {
  engine::Scene scene("Office");
  engine::GameObject* canvas = scene.CreateRoot("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->CreateChild("Hud")->CreateChild("Hint")->SetActive(false);  // deeper than a window
  engine::GameObject* panel = canvas->CreateChild("Panel");
  panel->SetActive(false);
  engine::GameObject* page = panel->CreateChild("Page");
  page->SetActive(false);
  // The button inside is what makes the hidden Page a window of its own, unlike Picture.
  page->CreateChild("Back")->AddComponent<CountingButton>(true);
  panel->CreateChild("Buy")->AddComponent<CountingButton>(true);
  panel->Child("Buy")->SetActive(false);            // a hidden button is no page
  panel->CreateChild("Picture")->SetActive(false);  // nor a part without a button
  engine::GameObject* world = scene.CreateRoot("World");
  world->CreateChild("Cat")->SetActive(false);  // hidden, but not on a canvas
  world->CreateChild("Desk")->CreateChild("Actions")->AddComponent<ClosablePanel>();
  // The vectors are compared element by element, so the order of the paths counts too. Actions is
  // listed although it is active and off the canvas, because it carries a ClosablePanel.
  EXPECT_EQ(WindowsOf(scene),
            (std::vector<std::string>{"Office:Canvas/Panel", "Office:Canvas/Panel/Page", "Office:World/Desk/Actions"}));
}

TEST(ModelInvariantsTest, EachBrokenRuleIsNamed) {
  EXPECT_TRUE(BrokenInvariants(GameModel{}, 10).empty());
  struct Case {
    const char* broken;
    void (*spoil)(GameModel&);
  };
  // Each row spoils a fresh model in one way and gives the start of the message expected for it.
  // The lambdas capture nothing, which lets them convert to the plain function pointer.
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
    // Exactly one message is wanted: a second would mean that one fault also trips an unrelated
    // rule. The ASSERT also guards the access to broken[0] below.
    ASSERT_EQ(broken.size(), 1u) << c.broken;
    // rfind from position 0 can match only at the start, so this is a prefix test and the message
    // may go on after it.
    EXPECT_EQ(broken[0].rfind(c.broken, 0), 0u) << broken[0];
  }
  GameModel edge;
  edge.player_info.money = edge.player_info.diamonds = 0;
  edge.player_info.eat = 0;
  edge.player_info.sleep = 100;
  // The last valid index in a catalogue of 10; index 10 is refused in the cases above.
  edge.quest_state.current_quest = 9;
  edge.work_info.is_education = true;
  EXPECT_TRUE(BrokenInvariants(edge, 10).empty()) << "the limits themselves are allowed";
  edge.quest_state.current_quest = 500;
  // A catalogue size of -1 stands for no catalogue, so even index 500 passes.
  EXPECT_TRUE(BrokenInvariants(edge, -1).empty()) << "without a catalogue the quest index is not judged";
}

}  // namespace
}  // namespace gigsmith
