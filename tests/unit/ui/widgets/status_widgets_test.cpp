/*
 * Checks the small widgets of the status display: amounts, experience, needs, skills, computer
 * power, the day, level locks, muting, timed hiding and links. Tests change state through the
 * manager, whose events refresh the labels, or write the model directly and raise the matching
 * event themselves. The muters and the hider work with time instead, so those tests run frames
 * between a change and its check. Labels are compared as finished text, which also covers number
 * formatting and language.
 */
#include "engine/core/url_opener.h"
#include "engine/ui/animator.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/image.h"
#include "unit/ui/support/ui_fixture.h"
#include "widgets/need_widgets.h"
#include "widgets/rule_widgets.h"
#include "widgets/value_widgets.h"

namespace gigsmith::testing {
namespace {

// Several widgets appear once with an attribute and once bare, so the defaults are tested too. A
// bare CurrencyUI shows rockets, StateValue happiness and PCValue graphics; a bare AudioMuter
// follows the sounds setting, and a bare ButtonLocker does not lock.
const char* kHudScene = R"(
  <Object name="Music"><AudioSource clip="music/sunny_standup" loop="true" volume="0.6" playOnAwake="true"/><AudioMuter is_music="true"/></Object>
  <Object name="Click"><AudioSource clip="sfx/button_click" volume="0.8"/><AudioMuter/></Object>
  <Object name="Canvas"><RectTransform/><Canvas/>
    <Object name="Money"><RectTransform/><Text/><CurrencyUI is_money="true"/></Object>
    <Object name="Rockets"><RectTransform/><Text/><CurrencyUI/></Object>
    <Object name="Level"><RectTransform/><Text/><LevelUI/></Object>
    <Object name="Exp"><RectTransform/><Text/><ExpValue/></Object>
    <Object name="ExpBar"><RectTransform/><Animator controller="anim/widgets/exp_bar.xml"/><ExpBar/>
      <Object name="Fill"><RectTransform/><Image type="filled"/></Object>
    </Object>
    <Object name="Happy"><RectTransform/><Text/><StateValue/></Object>
    <Object name="Eat"><RectTransform/><Text/><StateValue state="eat"/></Object>
    <Object name="Design"><RectTransform/><Text/><PerkValue perk="design"/></Object>
    <Object name="Power"><RectTransform/><Text/><PCValue is_power="true"/></Object>
    <Object name="Graphics"><RectTransform/><Text/><PCValue/></Object>
    <Object name="Day"><RectTransform/><Text/><DayNightValue/></Object>
    <Object name="Name"><RectTransform/><Text/><NameValue/></Object>
    <Object name="Version"><RectTransform/><Text/><VersionLabel/></Object>
    <Object name="Mood"><RectTransform/><Image/>
      <StateButton StateIndicators="Canvas/Mood/Poor;Canvas/Mood/Fair;Canvas/Mood/Good" StatePanel="Canvas/Needs" TapSound="Click"/>
      <Object name="Poor"><RectTransform/></Object><Object name="Fair"><RectTransform/></Object><Object name="Good"><RectTransform/></Object>
    </Object>
    <Object name="Needs" active="false"><RectTransform/></Object>
    <Object name="Office"><RectTransform/><Image/><Button/><ButtonLocker levelToUnlock="8"/>
      <Object name="LockContainer"><RectTransform/></Object>
    </Object>
    <Object name="Stats"><RectTransform/><Image/><Button/><ButtonLocker/>
      <Object name="LockContainer"><RectTransform/></Object>
    </Object>
    <Object name="Toast" active="false"><RectTransform/><ObjectDestroyer autodestroy="true" destroy_time="0.5"/></Object>
    <Object name="Site"><RectTransform/><URLGo url_address="https://gigsmith.example/help"/><PanelToggler Panel="Canvas/Needs"/></Object>
  </Object>
)";

// Loads the display anew for each test. ColourOf needs a Text and Volume an AudioSource on the
// named object, since both dereference the component directly.
class StatusTest : public UiFixture {
 protected:
  void SetUp() override { StartScene(kHudScene); }
  engine::Color ColourOf(const std::string& path) { return Get<engine::Text>(path)->color; }
  float Volume(const std::string& path) { return Get<engine::AudioSource>(path)->volume; }
};

TEST_F(StatusTest, AmountsFollowTheirEvents) {
  EXPECT_EQ(TextOf("Canvas/Money"), "$5,000");
  EXPECT_EQ(TextOf("Canvas/Rockets"), "100");
  // Money goes from 5,000 to 5,000 + 2 * 1,234,567 = 2,474,134. Diamonds are not doubled: 100 +
  // 150 = 250.
  manager().AddMoney(1234567.0, false);  // the cat doubles it
  manager().AddDiamonds(150.0, false);
  EXPECT_EQ(TextOf("Canvas/Money"), "$2,474,134");
  EXPECT_EQ(TextOf("Canvas/Rockets"), "250");
  EXPECT_EQ(TextOf("Canvas/Name"), "Player");
  EXPECT_EQ(TextOf("Canvas/Version"), VersionLabel::VersionText());
  // rfind with start position 0 can match only at the beginning, so this tests the prefix and
  // leaves the rest of the version open.
  EXPECT_EQ(VersionLabel::VersionText().rfind("v.0.", 0), 0u);
}

TEST_F(StatusTest, ExperienceShowsItsShareOfTheLevel) {
  model().player_info.level = 3;
  // A level needs 200 times its number, so level 3 needs 600 and 150 fills a quarter of the bar.
  manager().AddExp(150.0, false);
  EXPECT_EQ(TextOf("Canvas/Exp"), "150 / 600 XP");
  EXPECT_NEAR(Get<engine::Image>("Canvas/ExpBar/Fill")->fillAmount, 0.25f, 1e-5f);
  // The total of 650 passes 600, so the level becomes 4, the remaining 50 carry over and the need
  // rises to 800.
  manager().AddExp(500.0, false);  // one level up, 50 carried over
  EXPECT_EQ(TextOf("Canvas/Level"), "4");
  EXPECT_EQ(TextOf("Canvas/Exp"), "50 / 800 XP");
  EXPECT_FLOAT_EQ(ExpBar::Fraction(10.0, 0), 0.0f) << "no level, no share";
  // More experience than the level needs is capped at a full bar.
  EXPECT_FLOAT_EQ(ExpBar::Fraction(900.0, 1), 1.0f);
}

// Both band edges are tried from either side: up to 40 is poor, 41 to 79 middling, and 80 or more
// good.
TEST_F(StatusTest, NeedsAreColouredByBand) {
  struct Case {
    int value;
    engine::Color colour;
  };
  for (const Case& c : {Case{0, StateValue::kPoor}, Case{40, StateValue::kPoor}, Case{41, StateValue::kMiddling},
                        Case{79, StateValue::kMiddling}, Case{80, StateValue::kGood}, Case{100, StateValue::kGood}}) {
    // Starting from 0 makes the added amount equal the final value. The direct write raises no
    // event; the call after it refreshes the label, even in the first row, where it adds 0.
    model().player_info.eat = 0;
    manager().AddPlayerState("eat", c.value, false);
    EXPECT_EQ(TextOf("Canvas/Eat"), std::to_string(c.value));
    EXPECT_EQ(ColourOf("Canvas/Eat"), c.colour) << c.value;
  }
  EXPECT_EQ(TextOf("Canvas/Happy"), "100");
}

TEST_F(StatusTest, TheMoodButtonShowsOneIndicatorAndTogglesTheNeeds) {
  // The names are joined without a separator, so two indicators active at once would give a string
  // such as "PoorFair" and fail the comparison.
  auto shown = [this] {
    std::string out;
    for (const char* s : {"Poor", "Fair", "Good"})
      if (Active(std::string("Canvas/Mood/") + s)) out += s;
    return out;
  };
  EXPECT_EQ(shown(), "Good");
  // Only sleep is lowered, yet the indicator falls to Fair and then to Poor, so one bad need is
  // enough to pull the mood down.
  manager().AddPlayerState("sleep", -50, false);
  EXPECT_EQ(shown(), "Fair");
  manager().AddPlayerState("sleep", -20, false);
  EXPECT_EQ(shown(), "Poor");
  auto& button = *Get<StateButton>("Canvas/Mood");
  button.toggleStatePanel();
  EXPECT_TRUE(Active("Canvas/Needs"));
  button.toggleStatePanel();
  EXPECT_FALSE(Active("Canvas/Needs"));
  EXPECT_EQ(audio.TimesPlayed("sfx/button_click"), 2);
}

TEST_F(StatusTest, SkillsComputerAndDay) {
  manager().AddPlayerPerk("design", 11, false);
  EXPECT_EQ(TextOf("Canvas/Design"), "12");
  // The shown value is the sum of both parts times tune + 1. Power is (10 + 2) * 3 = 36 and
  // graphics (4 + 8) * 3 = 36. The tuning is set before the purchases, whose events then refresh
  // the labels.
  model().room_state.pc_tune = 2;
  manager().BuyPCDetail(false, 1, false);  // power 10, graphics 4
  manager().BuyPCDetail(true, 1, false);   // power 2, graphics 8
  EXPECT_EQ(TextOf("Canvas/Power"), "36");
  EXPECT_EQ(TextOf("Canvas/Graphics"), "36");
  // Taken literally, -4 would give a factor of -3; counted as 0 it gives a factor of 1 and a power
  // of 12.
  model().room_state.pc_tune = -4;  // a stray value from a file counts as no tuning
  manager().OnPCTuneChanged.Raise();
  EXPECT_EQ(TextOf("Canvas/Power"), "12");

  EXPECT_EQ(TextOf("Canvas/Day"), "0 d");
  model().player_info.day_number = 12;
  manager().OnDayChanged.Raise();
  EXPECT_EQ(TextOf("Canvas/Day"), "12 " + locale().GetText("DAY"));
  // No day event is raised after the switch, so the label has to react to the language change
  // itself.
  locale().SetLocalizationID(1);
  EXPECT_EQ(TextOf("Canvas/Day"), "12 " + locale().GetText("DAY"));
  // The line above would also pass if the language had not changed, since both sides use the same
  // lookup. The literal text rules that out.
  EXPECT_EQ(TextOf("Canvas/Day"), "12 дн.") << "the label follows the language";
}

// The lock opens at the required level itself, 8, and not one above it. Both LockContainers are
// active in the scene, so the hidden one on Stats shows that the locker also clears it for a
// button without a level.
TEST_F(StatusTest, ButtonsLockBelowTheirLevelAndTheDefaultNeverLocks) {
  EXPECT_FALSE(Interactable("Canvas/Office"));
  EXPECT_TRUE(Active("Canvas/Office/LockContainer"));
  EXPECT_TRUE(Interactable("Canvas/Stats"));
  EXPECT_FALSE(Active("Canvas/Stats/LockContainer"));
  model().player_info.level = 8;
  manager().OnLevelChanged.Raise();
  EXPECT_TRUE(Interactable("Canvas/Office"));
  EXPECT_FALSE(Active("Canvas/Office/LockContainer"));
}

// The settings are plain fields written without an event, so each change needs a frame to reach
// the sources. The muter has to remember the original volume, because after muting the source
// itself holds 0 and could not give back 0.6.
TEST_F(StatusTest, MutedSourcesGoSilentAndComeBackToTheirOwnVolume) {
  Frame();
  EXPECT_FLOAT_EQ(Volume("Music"), 0.6f);
  manager().game_settings.music = false;
  Frame();
  EXPECT_FLOAT_EQ(Volume("Music"), 0.0f);
  EXPECT_FLOAT_EQ(Volume("Click"), 0.8f) << "sounds follow their own setting";
  EXPECT_TRUE(Get<engine::AudioSource>("Music")->isPlaying()) << "muting never stops the playback";
  manager().game_settings.sounds = false;
  manager().game_settings.music = true;
  Frame();
  EXPECT_FLOAT_EQ(Volume("Music"), 0.6f);
  EXPECT_FLOAT_EQ(Volume("Click"), 0.0f);
}

// The limit of 0.5 seconds lies between the checks at 0.4 and 0.6. The second round would fail at
// 0.4 if time from the first showing were still counted.
TEST_F(StatusTest, AHiderHidesItsObjectAfterItsTimeEachTimeItIsShown) {
  for (int round = 0; round < 2; ++round) {
    Find("Canvas/Toast")->SetActive(true);
    Advance(0.4f);
    EXPECT_TRUE(Active("Canvas/Toast"));
    Advance(0.2f);
    EXPECT_FALSE(Active("Canvas/Toast")) << "round " << round;
  }
}

TEST_F(StatusTest, AddressesGoToThePlatformOpenerAndOnlyWebOnes) {
  std::vector<std::string> opened;
  // The replacement records addresses instead of opening them, and it captures a local vector by
  // reference. The previous opener must therefore be put back before the test returns.
  engine::URLOpener previous = engine::SetURLOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Get<URLGo>("Canvas/Site")->GoURL();
  auto* go = Get<URLGo>("Canvas/Site");
  // These cover an empty address, schemes that are not accepted, a missing host, and a space or
  // line break inside the address. None may reach the opener; the comparison below proves it, as
  // its list holds just the two accepted addresses in order.
  for (const char* bad :
       {"", "file:///etc/passwd", "https://", "javascript:alert(1)", "https://a b", "https://x\n; rm -rf ~"}) {
    go->url_address = bad;
    go->GoURL();
  }
  go->url_address = "mailto:hello@gigsmith.example";
  go->GoURL();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://gigsmith.example/help", "mailto:hello@gigsmith.example"}));
  engine::SetURLOpener(std::move(previous));

  Get<PanelToggler>("Canvas/Site")->TogglePanel();
  EXPECT_TRUE(Active("Canvas/Needs"));
  Get<PanelToggler>("Canvas/Site")->TogglePanel();
  EXPECT_FALSE(Active("Canvas/Needs"));
}

}  // namespace
}  // namespace gigsmith::testing
