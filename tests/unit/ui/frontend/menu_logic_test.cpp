/*
 * Exercises the menu's controller in a small scene written as text, calling its methods directly
 * and reading back panels, labels, sounds and the manager's data. A test calls Start, acts and
 * checks; several call Start a second time to play the next launch, which sees what the first one
 * saved. Advance moves time by seconds, so delays and fades are checked shortly before and shortly
 * after the moment they are due. Anything a launch must read, such as a settings file, has to be
 * in place before Start.
 */
#include "frontend/menu_logic.h"

#include <set>

#include "core/base64.h"
#include "core/model_json.h"
#include "engine/core/file_util.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/text.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// The menu's controller with every panel and label it drives, and no art.
const char* kMenuScene = R"(
<Scene>
  <Object name="Audio">
    <Object name="Music"><AudioSource clip="music/menu_theme" loop="true" volume="0.8"/><AudioMuter is_music="true"/></Object>
    <Object name="Tap"><AudioSource clip="sfx/menu_tap"/><AudioMuter/></Object>
    <Object name="Impact"><AudioSource clip="sfx/menu_impact"/></Object>
  </Object>
  <Object name="Canvas">
    <RectTransform/>
    <Canvas/>
    <MenuLogic musicSource="Audio/Music" sounds="Audio/Tap;Audio/Impact" settingsUI="Canvas/Settings" hintValueUI="Canvas/Hint"
               musicValueUI="Canvas/Settings/Music" soundsValueUI="Canvas/Settings/Sounds"
               languageValueUI="Canvas/Settings/Language" qualityValueUI="Canvas/Settings/Quality"
               faderUI="Canvas/Fader" loaderUI="Canvas/Loading" creationUI="Canvas/Creation"
               PlayerSprite="Canvas/Creation/Portrait" classUI="Canvas/Creation/Class"
               nameUI="Canvas/Creation/Name"
               WelcomePanel="Canvas/Welcome" PrivacyPanel="Canvas/Privacy" aboutUI="Canvas/About"/>
    <Object name="Hint"><RectTransform/><Text/></Object>
    <Object name="Title"><RectTransform/><Text/><LocalizationUIText key="UI_MENU_PLAY"/></Object>
    <Object name="Settings" active="false">
      <RectTransform/>
      <Object name="Heading"><RectTransform/><Text/><LocalizationUIText key="UI_SETTINGS_TITLE"/></Object>
      <Object name="Music"><RectTransform/><Text/></Object>
      <Object name="Sounds"><RectTransform/><Text/></Object>
      <Object name="Language"><RectTransform/><Text/></Object>
      <Object name="Quality"><RectTransform/><Text/></Object>
    </Object>
    <Object name="Welcome" active="false"><RectTransform/></Object>
    <Object name="Privacy" active="false"><RectTransform/></Object>
    <Object name="About" active="false"><RectTransform/></Object>
    <Object name="Creation" active="false">
      <RectTransform/>
      <Object name="Portrait"><RectTransform/><Image/></Object>
      <Object name="Class" active="false"><RectTransform/></Object>
      <Object name="Name" active="false"><RectTransform/></Object>
    </Object>
    <Object name="Loading" active="false"><RectTransform/></Object>
    <Object name="Fader" active="false"><RectTransform/><CanvasGroup/><FadeAnimation fadeIn="0.8" hold="0.4" fadeOut="0.8"/></Object>
  </Object>
</Scene>
)";

class MenuTest : public UiFixture {
 protected:
  void Start() { StartGame(kMenuScene); }
  // Looks the controller up on each call. Start builds the scene again, so a reference kept from
  // before it would belong to the earlier scene.
  MenuLogic& menu() { return *Get<MenuLogic>("Canvas"); }

  // Stores the settings the way the manager reads them, as JSON in Base64. It has to run before
  // Start, which loads the file.
  void WriteSettings(const SettingsModel& settings) {
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(Path("game_settings.wxd"), EncodeBase64(SettingsToJson(settings)), &error))
        << error;
  }
  // The first letter is left out of the search, so an event name counts whether it is written with
  // a capital or a small one.
  int RegistrationEvents() {
    int n = 0;
    for (const auto& e : services.analytics.events)
      if (e.name.find("egistration") != std::string::npos) ++n;
    return n;
  }
};

// The two windows come one after the other, and closing the second reports the registration. The
// event list outlives a restart, so a count still at 1 after the second Start means that launch
// reported nothing.
TEST_F(MenuTest, FirstLaunchShowsWelcomeThenPrivacyAndNeitherAgain) {
  Start();
  EXPECT_TRUE(Active("Canvas/Welcome"));
  EXPECT_FALSE(Active("Canvas/Privacy"));

  menu().HideWelcomeWindow();
  EXPECT_FALSE(Active("Canvas/Welcome"));
  EXPECT_TRUE(Active("Canvas/Privacy"));
  EXPECT_TRUE(manager().game_data.game_state.welcome_shown);

  menu().HidePrivacyWindow();
  EXPECT_FALSE(Active("Canvas/Privacy"));
  EXPECT_EQ(RegistrationEvents(), 1);

  Start();  // the next launch reads the saved flags
  EXPECT_FALSE(Active("Canvas/Welcome"));
  EXPECT_FALSE(Active("Canvas/Privacy"));
  EXPECT_EQ(RegistrationEvents(), 1);
}

// Closing the welcome window saves its own flag at once. A run that ends there must go on with the
// privacy window, neither repeating the first nor skipping the second.
TEST_F(MenuTest, RunEndedBetweenTheWindowsShowsOnlyPrivacy) {
  Start();
  menu().HideWelcomeWindow();
  Start();
  EXPECT_FALSE(Active("Canvas/Welcome"));
  EXPECT_TRUE(Active("Canvas/Privacy"));
}

// Hints run from 0 to 10, but a launch picks its first one from 0 to 9.
TEST_F(MenuTest, HintCarouselWrapsBothWaysAndStartsBelowTheLastHint) {
  std::set<int> starts;
  // Fixed seeds make the forty draws the same on every run. They are enough to meet both ends of
  // the range, and the ends are what is checked; the values between them are not.
  for (int seed = 1; seed <= 40; ++seed) {
    engine::Random::Global().Seed(static_cast<std::uint64_t>(seed));
    Start();
    starts.insert(menu()._current_hint);
  }
  EXPECT_EQ(*starts.begin(), 0);
  EXPECT_EQ(*starts.rbegin(), 9);

  // One step back from 0 lands on 10 and one step forward from 10 returns to 0. The index is set
  // by hand so that the seed does not matter here.
  menu()._current_hint = 0;
  menu().prevHint();
  EXPECT_EQ(menu()._current_hint, 10);
  EXPECT_EQ(TextOf("Canvas/Hint"), locale().GetText("MENU_HINT10"));
  menu().nextHint();
  EXPECT_EQ(menu()._current_hint, 0);
  menu()._current_hint = 10;
  // Called on the last hint, the random step has to stay there. A new draw from 0 to 9 would fail
  // this check.
  menu().randomHint();
  EXPECT_EQ(menu()._current_hint, 10);
}

TEST_F(MenuTest, LanguageButtonRewritesHintAndLabelsAtOnce) {
  Start();
  menu().ToggleGameSettings(true);
  const std::string english_hint = TextOf("Canvas/Hint");
  const std::string english_title = TextOf("Canvas/Settings/Heading");
  EXPECT_EQ(TextOf("Canvas/Settings/Language"), "English");

  // The change must reach the table in use, the stored setting and each visible text in the same
  // call, without a frame in between.
  menu().ToggleLanguage();
  EXPECT_EQ(locale().currentLanguageID, 1);
  EXPECT_EQ(manager().game_settings.current_language_id, 1);
  EXPECT_EQ(TextOf("Canvas/Settings/Language"), "Русский");
  EXPECT_NE(TextOf("Canvas/Hint"), english_hint);
  // The hint keeps its index and only its text is fetched again, so the player goes on reading the
  // same hint in the other language.
  EXPECT_EQ(TextOf("Canvas/Hint"), locale().GetText("MENU_HINT" + std::to_string(menu()._current_hint)));
  EXPECT_NE(TextOf("Canvas/Settings/Heading"), english_title);
  EXPECT_EQ(TextOf("Canvas/Title"), locale().GetText("UI_MENU_PLAY"));

  // With tables 0 and 1 the second press wraps back to 0, and the heading must match its first
  // text exactly.
  menu().ToggleLanguage();
  EXPECT_EQ(locale().currentLanguageID, 0);
  EXPECT_EQ(TextOf("Canvas/Settings/Heading"), english_title);
}

TEST_F(MenuTest, QualityCyclesThroughMediumLowHighAndIsKeptForTheNextStart) {
  Start();
  menu().ToggleGameSettings(true);
  EXPECT_EQ(TextOf("Canvas/Settings/Quality"), "High");
  // The game starts at High, which is level 2, so the presses lead to 1, then 0, then back to 2.
  // Label and platform level are compared together because either could change without the other.
  const std::pair<const char*, int> expected[] = {{"Medium", 1}, {"Low", 0}, {"High", 2}};
  for (const auto& [label, level] : expected) {
    menu().ToggleQuality();
    EXPECT_EQ(TextOf("Canvas/Settings/Quality"), label);
    EXPECT_EQ(engine::Platform::QualityLevel(), level);
  }
  menu().ToggleQuality();  // medium, saved at once
  menu().ToggleMusic();
  menu().ToggleSounds();
  EXPECT_EQ(TextOf("Canvas/Settings/Music"), "Off");
  EXPECT_EQ(TextOf("Canvas/Settings/Sounds"), "Off");

  // Puts the platform back to High while the file says Medium. Without this the level of 1
  // expected below could be left over from the presses above, not applied by the new start.
  engine::Platform::SetQualityLevel(2);
  Start();
  EXPECT_EQ(manager().game_settings.quality_mode, 1);
  EXPECT_FALSE(manager().game_settings.music);
  EXPECT_FALSE(manager().game_settings.sounds);
  EXPECT_EQ(engine::Platform::QualityLevel(), 1);
  menu().ToggleGameSettings(true);
  EXPECT_EQ(TextOf("Canvas/Settings/Quality"), "Medium");
  EXPECT_EQ(TextOf("Canvas/Settings/Music"), "Off");
}

// Tables exist for ids 0 and 1, while the file asks for 5. The start must settle on English and
// fill in the labels, the hint included.
TEST_F(MenuTest, StoredLanguageWithoutTableNeitherCrashesNorShowsUndefined) {
  SettingsModel settings;
  settings.current_language_id = 5;
  WriteSettings(settings);
  Start();
  menu().ToggleGameSettings(true);
  for (const char* label : {"Canvas/Settings/Music", "Canvas/Settings/Sounds", "Canvas/Settings/Language",
                            "Canvas/Settings/Quality", "Canvas/Settings/Heading", "Canvas/Hint"}) {
    EXPECT_NE(TextOf(label), "Undefined") << label;
    EXPECT_FALSE(TextOf(label).empty()) << label;
  }
  EXPECT_EQ(TextOf("Canvas/Settings/Language"), "English");
}

TEST_F(MenuTest, LanguageButtonOnAnIdWithoutTableFallsBackToTheSystemLanguage) {
  // Russian makes the result telling: the fallback then gives id 1, whereas simply wrapping round
  // to the first table would give 0.
  engine::Platform::OverrideSystemLanguage("ru");
  Start();
  menu().ToggleGameSettings(true);
  locale().currentLanguageID = 5;  // as a table list shorter than the stored id leaves it
  menu().UpdateSettingsUI();       // must not read past the list
  menu().ToggleLanguage();
  EXPECT_EQ(locale().currentLanguageID, 1);
  EXPECT_EQ(manager().game_settings.current_language_id, 1);
  EXPECT_EQ(TextOf("Canvas/Settings/Language"), "Русский");
  EXPECT_NE(TextOf("Canvas/Hint"), "Undefined");
  // The override is not part of the scene and would last into later tests, several of which expect
  // to start in English. The checks above are EXPECTs, which do not leave the test, so a failed
  // one still gets here.
  engine::Platform::OverrideSystemLanguage("en");
}

TEST_F(MenuTest, PlayWithoutCharacterOpensCreationBehindTheFader) {
  Start();
  menu().TogglePlayWindow();
  EXPECT_TRUE(Active("Canvas/Fader"));
  Advance(0.9f);
  EXPECT_FALSE(Active("Canvas/Creation"));
  Advance(0.2f);
  EXPECT_TRUE(Active("Canvas/Creation"));
  EXPECT_EQ(menu().current_avatar, 0);
  Advance(1.0f);
  EXPECT_FALSE(Active("Canvas/Fader"));
  EXPECT_FALSE(menu().transition_running());
}

// The second tap comes 0.5 s into the transition and must be ignored. An existing character sends
// the player to the loading panel instead of creation, and the count of scene loads shows whether
// another load was queued.
TEST_F(MenuTest, SecondPlayTapDuringTheTransitionStartsNoSecondLoad) {
  Start();
  manager().game_data.player_info.player_created = true;
  menu().TogglePlayWindow();
  Advance(0.5f);
  menu().TogglePlayWindow();
  Advance(1.0f);
  EXPECT_TRUE(Active("Canvas/Loading"));
  EXPECT_FALSE(Active("Canvas/Creation"));
  // 2 s of transition and 1.5 s of the manager's wait, then the game scene opens, once.
  Advance(6.0f);
  EXPECT_EQ(engine().scenes().activeSceneName(), "GameScene");
  EXPECT_EQ(scene_loads["GameScene"], 1);
}

// The theme is silent at 0.9 s and has started by 1.1 s.
TEST_F(MenuTest, MusicStartsASecondLaterTwentySecondsIn) {
  Start();
  EXPECT_EQ(audio.TimesPlayed("sfx/menu_impact"), 1) << "the impact greets the menu";
  EXPECT_EQ(audio.TimesPlayed("music/menu_theme"), 0);
  Advance(0.9f);
  EXPECT_EQ(audio.TimesPlayed("music/menu_theme"), 0);
  Advance(0.2f);
  // This has to be an ASSERT: the next line reads the latest sound played, which would be the
  // impact if the music had not started.
  ASSERT_EQ(audio.TimesPlayed("music/menu_theme"), 1);
  EXPECT_NEAR(audio.played.back().start, 20.3, 1e-4);
}

// Each switch affects the sources of its own kind: the music one is marked is_music in the scene,
// the tap is not. A Frame follows each press because the volume is read only after the muters have
// had a chance to act.
TEST_F(MenuTest, MusicAndSoundsSwitchesSilenceTheirSourcesNowAndAtTheNextStart) {
  Start();
  auto volume = [this](const char* path) { return Get<engine::AudioSource>(path)->volume; };
  Frame();
  EXPECT_FLOAT_EQ(volume("Audio/Music"), 0.8f);
  menu().ToggleMusic();
  Frame();
  EXPECT_EQ(volume("Audio/Music"), 0.0f);
  EXPECT_FLOAT_EQ(volume("Audio/Tap"), 1.0f);
  menu().ToggleSounds();
  Frame();
  EXPECT_EQ(volume("Audio/Tap"), 0.0f);

  Start();
  Frame();
  EXPECT_EQ(volume("Audio/Music"), 0.0f);
  EXPECT_EQ(volume("Audio/Tap"), 0.0f);
  // The source's volume of 0.8 must be remembered even though this launch began muted. A muter
  // that took the silenced value for the original would bring back 0.
  menu().ToggleMusic();
  Frame();
  EXPECT_FLOAT_EQ(volume("Audio/Music"), 0.8f) << "the source's own volume comes back";
}

TEST_F(MenuTest, TheWayIntoTheGameStopsTheMusicWithAnImpact) {
  Start();
  manager().game_data.player_info.player_created = true;
  // Passes the one-second delay of the theme, so there is music to stop.
  Advance(1.2f);
  ASSERT_TRUE(audio.IsPlaying("music/menu_theme"));
  const int taps = audio.TimesPlayed("sfx/menu_tap");
  menu().TogglePlayWindow();
  EXPECT_GT(audio.TimesPlayed("sfx/menu_tap"), taps);
  // By 1.1 s the transition is past its middle. The second impact is the one played there; the
  // first came with the start of the menu.
  Advance(1.1f);
  EXPECT_FALSE(audio.IsPlaying("music/menu_theme"));
  EXPECT_EQ(audio.TimesPlayed("sfx/menu_impact"), 2);
}

// Escape depends on what is open: the welcome window ignores it, settings and the about window
// close on it, and with nothing open it brings up the settings. Closing the about window must use
// up the key, or settings would open in the same press.
TEST_F(MenuTest, EscapeOpensAndClosesSettingsButLeavesTheWelcomeWindow) {
  Start();
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(Active("Canvas/Settings")) << "the welcome window waits for its button";
  menu().HideWelcomeWindow();
  menu().HidePrivacyWindow();

  PressKey(engine::Key::Escape);
  EXPECT_TRUE(Active("Canvas/Settings"));
  EXPECT_EQ(TextOf("Canvas/Settings/Music"), "On");
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(Active("Canvas/Settings"));

  menu().ToggleAboutWindow(true);
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(Active("Canvas/About"));
  EXPECT_FALSE(Active("Canvas/Settings"));
}

}  // namespace
}  // namespace gigsmith::testing
