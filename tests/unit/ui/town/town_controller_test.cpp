// The town's panels over the game scene: which ambience plays where, what going out stops,
// what coming back restores, and the consulting report's texts.
#include "scene/town/town_controller.h"

#include <string>

#include "scene/town/energizer_controller.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// Works on the shipped GameScene.xml, so the canvas paths below are those of the real game scene.
// Open names that scene "Office" and puts the player past the tutorial before the scene loads.
class TownControllerTest : public UiFixture {
 protected:
  TownController& town() { return *Get<TownController>("GameController"); }
  // True from the start of the clip until a Stop for its voice. The recording device ends no clip
  // by itself, so a sound that should fall silent has to be stopped explicitly.
  bool Playing(const char* clip) { return audio.IsPlaying(clip); }
};

TEST_F(TownControllerTest, EachPlacePlaysItsOwnAmbienceAndOnlyThat) {
  Open(GameSceneXml());
  town().ShowMap();
  EXPECT_TRUE(Playing("sfx/ambience_map"));
  // Pointers to the show and hide methods let one loop run the same checks on each place.
  const struct {
    void (TownController::*show)();
    void (TownController::*hide)();
    const char* clip;
    const char* panel;
  } places[] = {
      {&TownController::ShowBar, &TownController::HideBar, "sfx/ambience_bar", "Canvas/BarUI"},
      {&TownController::ShowMall, &TownController::HideMall, "sfx/ambience_mall", "Canvas/MallUI"},
      {&TownController::ShowConsulting, &TownController::HideConsulting, "sfx/ambience_consulting", "Canvas/ConsultUI"},
  };
  // Each round begins and ends with the map open and its ambience playing, so the next place
  // starts from the same state. For the bar, the map's sound gives way to the bar's on showing and
  // returns on hiding.
  for (const auto& place : places) {
    SCOPED_TRACE(place.clip);
    (town().*place.show)();
    EXPECT_TRUE(Shown(place.panel));
    EXPECT_FALSE(Shown("Canvas/Map"));
    EXPECT_TRUE(Playing(place.clip));
    EXPECT_FALSE(Playing("sfx/ambience_map"));
    (town().*place.hide)();
    EXPECT_FALSE(Shown(place.panel));
    EXPECT_TRUE(Shown("Canvas/Map"));
    EXPECT_FALSE(Playing(place.clip));
    EXPECT_TRUE(Playing("sfx/ambience_map"));
  }
  // The map key pressed again inside a place, then leaving for the office: nothing keeps playing.
  town().ShowBar();
  town().ShowMap();
  EXPECT_FALSE(Shown("Canvas/BarUI"));
  EXPECT_FALSE(Playing("sfx/ambience_bar"));
  town().ShowMall();
  // HideMap is called with the mall still open and no HideMall before it, so leaving has to close
  // the place as well as the map and silence both.
  town().HideMap();
  EXPECT_FALSE(Shown("Canvas/MallUI"));
  for (const char* clip : {"sfx/ambience_map", "sfx/ambience_mall"}) EXPECT_FALSE(Playing(clip)) << clip;
}

// The prepared model has a contract under way and a sleeping player before the scene opens. The
// setup leaves is_work alone, so the check after HideMap shows that coming home resumes the work
// itself, not just its sound.
TEST_F(TownControllerTest, GoingOutWakesTheSleeperAndComingBackRestartsTheWorkSound) {
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.player_info.tutorial_launched = false;
    m.game_data.work_info.work_started = true;
    m.game_data.work_info.is_contract = true;
    m.game_data.player_info.is_sleep = true;
    m.game_data.player_info.sleep = 50;
  });
  town().ShowMap();
  EXPECT_FALSE(model().player_info.is_sleep);
  EXPECT_TRUE(model().player_info.is_on_map);
  EXPECT_FALSE(Playing("sfx/work_loop"));
  town().HideMap();
  EXPECT_FALSE(model().player_info.is_on_map);
  EXPECT_TRUE(model().player_info.is_work);
  EXPECT_TRUE(Playing("sfx/work_loop"));
}

// The age is the current day less the report's own day: 13 - 10 = 3. The literal English label
// holds because the fixture sets the system language to "en".
TEST_F(TownControllerTest, TheReportNamesItsTrendsInTheCurrentLanguageWithItsAge) {
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.player_info.day_number = 13;
    m.game_data.trands.my = TrandInfo{10, 0, 0, 2, 0};
  });
  town().ShowConsulting();
  EXPECT_TRUE(Shown("Canvas/ConsultUI/Report/Yes"));
  EXPECT_FALSE(Shown("Canvas/ConsultUI/Report/No"));
  EXPECT_EQ(TextOf("Canvas/ConsultUI/Report/Yes/Theme/Value"), locale().GetText("THEMES_PRJ2"));
  EXPECT_EQ(TextOf("Canvas/ConsultUI/Report/Yes/Age"), "Report age: 3 d");
  // A report naming a theme the catalogue has not shows nothing rather than "Undefined".
  model().trands.my.popular_theme = 999;
  // The theme was changed directly in the model, which raises no event, so the panel is shown
  // again to rewrite its texts.
  town().ShowConsulting();
  EXPECT_EQ(TextOf("Canvas/ConsultUI/Report/Yes/Theme/Value"), "");
}

TEST_F(TownControllerTest, EscapeClosesTheWindowThenStepsBackToTheMapThenHome) {
  Open(GameSceneXml());
  town().ShowMap();
  town().ShowBar();
  Get<EnergizerController>("GameController")->ShowEnergizerPanel();
  const struct {
    const char* shown;
    bool on_map;
  } steps[] = {{"Canvas/BarUI", true}, {"Canvas/Map", true}, {nullptr, false}};
  // The energizer window lies over the bar at the start. The first press closes only that window,
  // the second leaves the bar for the map, and the third leaves the map, so no panel is expected.
  for (const auto& step : steps) {
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(Shown("Canvas/EnergizerPanel"));
    // The null test must come first: on the last step there is no expected name, and comparing a
    // string with a null pointer is undefined.
    for (const char* panel : {"Canvas/BarUI", "Canvas/Map"})
      EXPECT_EQ(Shown(panel), step.shown != nullptr && std::string(panel) == step.shown) << panel;
    EXPECT_EQ(model().player_info.is_on_map, step.on_map);
  }
  EXPECT_FALSE(Playing("sfx/ambience_map"));
  EXPECT_FALSE(Playing("sfx/ambience_bar"));
}

TEST_F(TownControllerTest, ASwitchOfLanguageRewritesTheReportAndTheBusinessButton) {
  Open(GameSceneXml(), [](GameManager& m) {
    m.game_data.player_info.day_number = 13;
    m.game_data.trands.my = TrandInfo{10, 0, 0, 2, 0};
    m.game_data.business.has_store = true;
  });
  // Opening and closing the mall first gives its button a text in the old language, which the last
  // check then expects to be replaced.
  town().ShowMap();
  town().ShowMall();
  town().HideMall();
  town().ShowConsulting();
  Frame();
  // The switch comes while the report is open and the mall is closed, which covers both an
  // immediate rewrite and one made on reopening.
  locale().SetLocalizationID(1);
  Frame();
  // The expected text is put together from the lookup, so only the age, 13 - 10 = 3, is fixed
  // here.
  EXPECT_EQ(TextOf("Canvas/ConsultUI/Report/Yes/Age"),
            locale().GetText("CONSULT_SUB0") + "3" + locale().GetText("CONSULT_SUB1"));
  EXPECT_EQ(TextOf("Canvas/ConsultUI/Report/Yes/Theme/Value"), locale().GetText("THEMES_PRJ2"));
  // A place closed during the switch reads in the new language when it opens again.
  town().HideConsulting();
  town().ShowMall();
  Frame();
  EXPECT_EQ(TextOf("Canvas/MallUI/Business/Buy/Label"), locale().GetText("BUSINESS_BUY1"));
}

}  // namespace
}  // namespace gigsmith::testing
